/*
 * Compares a file name's ending with an extension and builds an egg's name from its mother's by
 * swapping or adding that ending.
 */
#include "formats/file_extension.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace hatchlex {

bool HasExtension(const std::filesystem::path& path, std::string_view extension)
{
    const auto name = path.filename().native();
    const auto dot = name.find_last_of('.');
    // The extension counts its dot: "Rosa.gen" has its last dot at 4, and 8 - 4 matches the 4
    // characters of ".gen".
    if (dot == name.npos || name.size() - dot != extension.size())
        return false;
    // Only ASCII letters fold; the locale has no say, and bytes above 0x7F never match.
    const auto sameLetter = [](char wanted, auto c) {
        const auto code = static_cast<std::make_unsigned_t<decltype(c)>>(c);
        const auto lower = code >= 'A' && code <= 'Z' ? code + ('a' - 'A') : code;
        return lower == static_cast<unsigned char>(wanted);
    };
    return std::equal(extension.begin(), extension.end(), name.begin() + static_cast<std::ptrdiff_t>(dot), sameLetter);
}

std::filesystem::path EggNameFor(const std::filesystem::path& mother)
{
    auto stem = mother.filename().native();
    // A file named just ".gen" leaves an empty stem, which the fallback below turns into "egg".
    if (HasExtension(mother, kGeneticsExtension))
        stem.resize(stem.size() - kGeneticsExtension.size());
    std::filesystem::path name = stem.empty() ? std::filesystem::path("egg") : std::filesystem::path(stem);
    name += kEggExtension;
    return name;
}

}  // namespace hatchlex
