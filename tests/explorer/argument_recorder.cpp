// Stands in for hatchlex.exe beside the Explorer server in tests: writes the
// arguments it was started with, one to a line in UTF-8, to arguments.txt
// beside itself, and ends.
#include <filesystem>
#include <fstream>
#include <string>

#include <windows.h>
#include <shellapi.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    int count = 0;
    LPWSTR* arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::wstring self(MAX_PATH, L'\0');
    self.resize(::GetModuleFileNameW(nullptr, self.data(), MAX_PATH));
    const std::wstring folder = self.substr(0, self.find_last_of(L'\\') + 1);
    std::string text;
    for (int i = 1; i < count; ++i) {
        const int size = ::WideCharToMultiByte(CP_UTF8, 0, arguments[i], -1, nullptr, 0, nullptr, nullptr);
        std::string utf8(static_cast<std::size_t>(size), '\0');
        ::WideCharToMultiByte(CP_UTF8, 0, arguments[i], -1, utf8.data(), size, nullptr, nullptr);
        utf8.pop_back();
        text += utf8 + "\n";
    }
    // Whole or not at all: the test waits for the name.
    std::ofstream(std::filesystem::path(folder + L"arguments.part"), std::ios::binary) << text;
    ::MoveFileW((folder + L"arguments.part").c_str(), (folder + L"arguments.txt").c_str());
    return 0;
}
