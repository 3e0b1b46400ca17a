#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hatchlex {

// The command line as UTF-8 text (on Windows from the wide command line, so
// every name survives).
std::vector<std::string> ProgramArguments(int argc, char** argv);

// A path typed on the command line, and back.
std::filesystem::path PathFromArgument(const std::string& argument);
std::string ArgumentFromPath(const std::filesystem::path& path);

}  // namespace hatchlex
