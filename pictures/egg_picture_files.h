#pragma once

#include <optional>
#include <span>

#include "pictures/bmp.h"

namespace hatchlex {

// The egg pictures' BMP files (resources/eggs/), built into the program once
// for the windows and the thumbnails: by the index the egg stores, plain
// (96 dpi) or fine (drawn at twice the size). Empty for an index that names
// no picture. The page's egg logic has only their sizes built in, and is
// given the files as it needs them (web/wasm/): empty until then.
std::span<const unsigned char> EggPictureFile(int index, bool fine);

// A drawing's size, which every build has; nothing for an index that names
// no picture.
std::optional<PictureSize> EggPictureSize(int index, bool fine);

}  // namespace hatchlex
