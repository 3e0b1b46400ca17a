#pragma once

#include "app/easter_egg_window.h"
#include "ui/egg_window.h"

namespace hatchlex {

// The program's two windows, created in order (the easter-egg window hidden)
// and wired so that a request to terminate ends the event loop.
class Shell {
public:
    Shell();

    EggWindow& eggWindow() { return eggWindow_; }
    EasterEggWindow& easterEggWindow() { return easterEggWindow_; }

private:
    EggWindow eggWindow_;
    EasterEggWindow easterEggWindow_{&eggWindow_};
};

}  // namespace hatchlex
