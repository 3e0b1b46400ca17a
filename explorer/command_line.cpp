#include "explorer/command_line.h"

namespace hatchlex {
namespace {

std::wstring Quoted(const std::wstring& argument)
{
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');  // before the closing quote
    return quoted + L'"';
}

}  // namespace

std::wstring CommandLine(const std::wstring& program, const std::vector<std::wstring>& files)
{
    std::wstring line = Quoted(program);
    for (const std::wstring& file : files)
        line += L' ' + Quoted(file);
    return line;
}

}  // namespace hatchlex
