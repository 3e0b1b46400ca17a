#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace hatchlex {

// The largest size a file manager asks for.
inline constexpr int kLargestThumbnail = 1024;

// Draws the egg at egg as a PNG at png, at most size pixels on its longer
// side: into a new file beside png, every write checked and made durable,
// then put in place of whatever is at png (a link there is replaced, never
// followed). Nothing, or why not; a failure leaves png as it was.
std::optional<std::string> WriteEggThumbnail(const std::filesystem::path& egg, int size,
                                             const std::filesystem::path& png);

}  // namespace hatchlex
