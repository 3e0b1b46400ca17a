#pragma once

#include <filesystem>
#include <string>

#include <windows.h>

namespace hatchlex {

// The Explorer server as built, found from the test program.
inline std::filesystem::path ExplorerServerPath()
{
    std::wstring self(MAX_PATH, L'\0');
    self.resize(::GetModuleFileNameW(nullptr, self.data(), MAX_PATH));
    return std::filesystem::path(self).parent_path() / HATCHLEX_EXPLORER_SERVER_FROM_TESTS;
}

}  // namespace hatchlex
