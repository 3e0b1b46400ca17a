#pragma once

#include <span>

#include "pictures/picture.h"

namespace hatchlex {

// The egg pictures as drawn, built into the program: by the index the egg
// stores, plain (96 dpi) or fine (drawn at twice the size). Empty for an
// index that names no picture.
std::span<const unsigned char> EggPictureFile(int index, bool fine);

// An egg as a file manager or Explorer shows it: its picture with the ground
// transparent, enlarged by whole factors only, so the pixel art stays crisp,
// to the largest size whose longer side is at most size, the finer drawing
// where both fill the same. Where size is below the picture itself, the
// finer drawing scaled down smoothly to size. Never larger than size; null
// for an index that names no picture or a size below 1.
Picture EggThumbnail(int eggPicture, int size);

}  // namespace hatchlex
