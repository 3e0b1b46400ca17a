#pragma once

namespace hatchlex {

// Title, desktop entry and icon of the application; needs the QApplication.
void prepareApplication();

// Creates both windows, runs the event loop until the program is asked to end.
int runHatchlex(int argc, char** argv);

}  // namespace hatchlex
