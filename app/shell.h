#pragma once

#include <memory>

#include "app/easter_egg_window.h"
#include "ui/egg_window.h"

namespace hatchlex {

// The program's two windows, the easter-egg window built, hidden, when it is
// first wanted, and wired so that a request to terminate ends the event loop.
class Shell {
public:
    Shell();

    EggWindow& eggWindow() { return eggWindow_; }
    EasterEggWindow& easterEggWindow();

private:
    EggWindow eggWindow_;
    std::unique_ptr<EasterEggWindow> easterEggWindow_;  // goes before its parent, the egg window
};

}  // namespace hatchlex
