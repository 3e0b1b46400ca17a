#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "pictures/bmp.h"
#include "pictures/picture.h"

namespace hatchlex {

// An egg as a file manager or Explorer shows it: its picture with the ground
// transparent, enlarged by whole factors only, so the pixel art stays crisp,
// to the largest size whose longer side is at most size, the finer drawing
// where both fill the same. Where size is below the picture itself, the
// finer drawing scaled down smoothly to size. Never larger than size; null
// for an index that names no picture or a size below 1.
Picture EggThumbnail(int eggPicture, int size);

// The same in two steps, for memory of the caller's: the thumbnail's size,
// then the thumbnail drawn into into, of exactly that many pixels. False
// where into is not.
std::optional<PictureSize> EggThumbnailSize(int eggPicture, int size);
bool DrawEggThumbnail(int eggPicture, int size, std::span<std::uint32_t> into);

// Whether the thumbnail is drawn from the fine drawing or the plain one;
// nothing where it is none.
std::optional<bool> EggThumbnailIsFine(int eggPicture, int size);

}  // namespace hatchlex
