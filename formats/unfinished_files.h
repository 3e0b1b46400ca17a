#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace hatchlex {

// New files are written beside their final name under NAME + this marker +
// eight letters or digits; nothing else is ever named so.
inline constexpr std::string_view kUnfinishedMarker = ".hatchlex-unfinished-";
inline constexpr std::size_t kUnfinishedSuffixLength = 8;

// A new name of that kind beside target, its letters chosen at random; no
// longer than a folder takes, however long target's name is.
std::filesystem::path UnfinishedName(const std::filesystem::path& target);

// Makes a file under a fresh name of that kind: make(name, why) tries one,
// and a name taken (why std::errc::file_exists) is drawn again, up to 100
// times. The name made, or nothing with why saying why not.
template <typename Make>
std::optional<std::filesystem::path> MakeUnfinished(const std::filesystem::path& target, Make make,
                                                    std::error_code& why)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path name = UnfinishedName(target);
        if (make(name, why))
            return name;
        if (why != std::errc::file_exists)
            return std::nullopt;
    }
    return std::nullopt;
}

// Whether name (a file name, no folder) is one of our unfinished files.
template <typename Char>
bool IsUnfinishedName(std::basic_string_view<Char> name)
{
    const std::size_t tail = kUnfinishedMarker.size() + kUnfinishedSuffixLength;
    if (name.size() <= tail)
        return false;
    const auto marker = name.substr(name.size() - tail, kUnfinishedMarker.size());
    const auto suffix = name.substr(name.size() - kUnfinishedSuffixLength);
    return std::equal(marker.begin(), marker.end(), kUnfinishedMarker.begin())
           && std::all_of(suffix.begin(), suffix.end(),
                          [](Char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// Removes the unfinished files beside target that a write cut short by a
// crash or a power cut left: those no running write holds. Files still being
// written, and every other file, stay. Never fails: what cannot be removed stays.
void RemoveStaleUnfinishedFiles(const std::filesystem::path& target);

}  // namespace hatchlex
