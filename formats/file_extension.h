#pragma once

#include <filesystem>
#include <string_view>

namespace hatchlex {

// Whether the name ends in extension (".gen"), in any letter case of ASCII
// letters: from the name's last dot on; the folder never counts.
bool HasExtension(const std::filesystem::path& path, std::string_view extension);

}  // namespace hatchlex
