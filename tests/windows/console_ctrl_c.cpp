// Presses Ctrl+C in its console while a program works there, as a player
// does in cmd or PowerShell, and prints the status the program ended with.
// Runs PROGRAM with its ARGUMENTs in the same console, and sends Ctrl+C to
// everything in the console once a file matching PATTERN appears (the
// program is at work by then).
//   console_ctrl_c.exe PATTERN PROGRAM [ARGUMENT...]
#include <cstdio>
#include <string>
#include <vector>

#include <windows.h>

#include "explorer/command_line.h"

using hatchlex::CommandLine;

namespace {

// The Ctrl+C this sends to its own console is not for itself.
BOOL WINAPI Outlive(DWORD)
{
    return TRUE;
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

int wmain(int count, wchar_t** arguments)
{
    if (count < 3) {
        std::fputs("usage: console_ctrl_c PATTERN PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    std::wstring command = CommandLine(arguments[2], std::vector<std::wstring>(arguments + 3, arguments + count));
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
