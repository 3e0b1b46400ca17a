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
// That name as the system spells it, without a path made for it, for a
// command that reads many files.
#ifdef _WIN32
std::wstring NativeNameFromArgument(const std::string& argument);
#else
// Names are bytes here: the argument is the name.
inline const std::string& NativeNameFromArgument(const std::string& argument)
{
    return argument;
}
#endif

}  // namespace hatchlex
