/*
 * Takes the arguments from the wide command line instead of argv and converts names between UTF-8
 * and the system's wide form. Both directions go through std::filesystem::path with std::u8string,
 * which marks the bytes as UTF-8; a plain std::string would be read in the active code page.
 */
#include "cli/program_arguments.h"

#include <windows.h>
#include <shellapi.h>

namespace hatchlex {

std::vector<std::string> ProgramArguments(int, char**)
{
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(ArgumentFromPath(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

std::filesystem::path PathFromArgument(const std::string& argument)
{
    return std::u8string(argument.begin(), argument.end());
}

std::wstring NativeNameFromArgument(const std::string& argument)
{
    return PathFromArgument(argument).native();
}

std::string ArgumentFromPath(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return {utf8.begin(), utf8.end()};
}

}  // namespace hatchlex
