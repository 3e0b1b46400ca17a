#pragma once

#include <optional>
#include <span>

#include "pictures/picture.h"

namespace hatchlex {

// Decodes a BMP of 8 bits a pixel with its palette, as the egg pictures
// are drawn; nothing for any other kind or for bytes that do not hold one.
std::optional<Picture> DecodeBmp(std::span<const unsigned char> bytes);

}  // namespace hatchlex
