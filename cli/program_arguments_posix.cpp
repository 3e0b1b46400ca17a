#include "cli/program_arguments.h"

namespace hatchlex {

// Names are bytes here: kept as they are, valid UTF-8 or not.
std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    return {argv, argv + argc};
}

std::filesystem::path PathFromArgument(const std::string& argument)
{
    return argument;
}

std::string ArgumentFromPath(const std::filesystem::path& path)
{
    return path.native();
}

}  // namespace hatchlex
