#pragma once

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace hatchlex {

// New files are written beside their final name under NAME + this marker +
// eight letters or digits; nothing else is ever named so.
inline constexpr std::string_view kUnfinishedMarker = ".hatchlex-unfinished-";
inline constexpr std::size_t kUnfinishedSuffixLength = 8;

// A new name of that kind beside target, its letters chosen at random; no
// longer than a folder takes, however long target's name is.
std::filesystem::path UnfinishedName(const std::filesystem::path& target);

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
