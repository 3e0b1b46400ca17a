#pragma once

#include <span>

namespace hatchlex {

// The egg pictures' BMP files (resources/eggs/), built into the program once
// for the windows and the thumbnails: by the index the egg stores, plain
// (96 dpi) or fine (drawn at twice the size). Empty for an index that names
// no picture.
std::span<const unsigned char> EggPictureFile(int index, bool fine);

}  // namespace hatchlex
