#include "formats/unfinished_files.h"

#include <string>

#include <windows.h>

namespace hatchlex {
namespace {

// A write lets go of its file for the moment it renames it; one written
// this recently may be in that moment.
bool ChangedRecently(const FILETIME& written)
{
    constexpr ULONGLONG kSettled = 10ULL * 10'000'000;  // ten seconds in 100 ns
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& time) {
        return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    return ticks(now) < ticks(written) + kSettled;
}

}  // namespace

// A write holds its file without sharing until the file takes its name, so
// deleting fails for every file still being written.
void RemoveStaleUnfinishedFiles(const std::filesystem::path& target)
{
    const std::filesystem::path folder = target.parent_path();
    const std::wstring pattern = (folder.empty() ? std::filesystem::path(L".") : folder).wstring() + L"\\*"
                                 + std::wstring(kUnfinishedMarker.begin(), kUnfinishedMarker.end()) + L"*";
    WIN32_FIND_DATAW found{};
    const HANDLE search =
        ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
            && !ChangedRecently(found.ftLastWriteTime) && IsUnfinishedName(std::wstring_view(found.cFileName)))
            ::DeleteFileW((folder / found.cFileName).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

}  // namespace hatchlex
