#pragma once

namespace hatchlex {

// Creates both windows, runs the event loop until the program is asked to end.
int RunHatchlex(int argc, char** argv);

}  // namespace hatchlex
