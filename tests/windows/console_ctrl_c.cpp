// Presses Ctrl+C in its console while a program works there, as a player
// does in cmd or PowerShell, and prints the status the program ended with.
// Runs PROGRAM with its ARGUMENTs in the same console, and sends Ctrl+C to
// everything in the console once a file matching PATTERN appears (the
// program is at work by then).
//   console_ctrl_c.exe PATTERN PROGRAM [ARGUMENT...]
#include <cstdio>
#include <string>
#include <string_view>

#include <windows.h>

#include <shellapi.h>

namespace {

// The Ctrl+C this sends to its own console is not for itself.
BOOL WINAPI Outlive(DWORD)
{
    return TRUE;
}

// As CommandLineToArgvW reads it back.
std::wstring Quoted(std::wstring_view argument)
{
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L'"';
}

bool Appeared(const wchar_t* pattern)
{
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(search);
    return true;
}

}  // namespace

int main()
{
    int count = 0;
    wchar_t** const arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!arguments || count < 3) {
        std::fputs("usage: console_ctrl_c PATTERN PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    std::wstring command = Quoted(arguments[2]);
    for (int i = 3; i < count; ++i)
        command += L' ' + Quoted(arguments[i]);
    ::SetConsoleCtrlHandler(&Outlive, TRUE);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION program{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &program)) {
        std::fprintf(stderr, "cannot start the program: error %lu\n", ::GetLastError());
        return 1;
    }
    while (!Appeared(arguments[1])) {
        if (::WaitForSingleObject(program.hProcess, 10) == WAIT_OBJECT_0) {
            std::fputs("the program ended before it could be interrupted\n", stderr);
            return 1;
        }
    }
    if (!::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) {
        std::fprintf(stderr, "no Ctrl+C could be sent: error %lu\n", ::GetLastError());
        return 1;
    }
    ::WaitForSingleObject(program.hProcess, INFINITE);
    DWORD status = 0;
    ::GetExitCodeProcess(program.hProcess, &status);
    std::printf("exit status 0x%08lX\n", status);
    return 0;
}
