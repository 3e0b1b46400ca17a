#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace hatchlex {

enum ExitStatus { kSucceeded = 0, kFailed = 1, kBadUsage = 2 };

// The hatchlex-egg program: arguments in UTF-8, the program's name first;
// returns its exit status.
int RunEggTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace hatchlex
