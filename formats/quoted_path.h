#pragma once

#include <filesystem>
#include <string>

namespace hatchlex {

// A path in UTF-8, as texts show it.
inline std::string PathUtf8(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return {utf8.begin(), utf8.end()};
}

// A path as error texts show it: UTF-8, in double quotes.
inline std::string QuotedPath(const std::filesystem::path& path)
{
    return '"' + PathUtf8(path) + '"';
}

}  // namespace hatchlex
