#pragma once

#include "egg_window.h"
#include "pimmet_window.h"

namespace hatchlex {

// The program's two windows, created in order (the easter-egg window hidden)
// and wired so that a request to terminate ends the event loop.
struct Shell {
    Shell();

    TEggWindow eggWindow;
    TPimmetWindow pimmetWindow{&eggWindow};
};

}  // namespace hatchlex
