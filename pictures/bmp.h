#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "pictures/picture.h"

namespace hatchlex {

// Decodes a BMP of 8 bits a pixel with its palette, as the egg pictures
// are drawn; nothing for any other kind or for bytes that do not hold one.
std::optional<Picture> DecodeBmp(std::span<const unsigned char> bytes);

// A BMP's width and height from its head alone; nothing where it holds none.
struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};
std::optional<PictureSize> BmpSize(std::span<const unsigned char> bytes);

// The length of the BMP file that bytes begin with, as its file header says;
// nothing where bytes are too short to hold that.
std::optional<std::size_t> BmpFileLength(std::span<const unsigned char> bytes);

}  // namespace hatchlex
