#pragma once

#include <filesystem>
#include <string>

namespace hatchlex {

// A path as error texts show it: UTF-8, in double quotes.
inline std::string QuotedPath(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    std::string quoted = "\"";
    quoted.append(utf8.begin(), utf8.end());
    quoted += '"';
    return quoted;
}

}  // namespace hatchlex
