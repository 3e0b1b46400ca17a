#pragma once

#include <array>

#include <QImage>

#include "formats/egg_pictures.h"

namespace hatchlex {

// The egg picture of the index the egg stores: picture i is the file
// eggs/Image(i + 1).bmp, or Image(i + 1)@2x.bmp on finer screens.
QImage loadEggPicture(int index);

// All of them, by index.
std::array<QImage, kEggPictureCount> loadEggPictures();

}  // namespace hatchlex
