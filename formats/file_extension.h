#pragma once

#include <filesystem>
#include <string_view>

namespace hatchlex {

inline constexpr std::string_view kGeneticsExtension = ".gen";
inline constexpr std::string_view kEggExtension = ".egg";

// Whether the name ends in extension (".gen"), in any letter case of ASCII
// letters: from the name's last dot on; the folder never counts.
bool HasExtension(const std::filesystem::path& path, std::string_view extension);

// The name an egg is first offered, after its mother's file: "Rosa.gen" gives
// "Rosa.egg", a name without ".gen" keeps it whole before ".egg", and where
// nothing of it is left the egg is "egg.egg". A file name, no folder.
std::filesystem::path EggNameFor(const std::filesystem::path& mother);

}  // namespace hatchlex
