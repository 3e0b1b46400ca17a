#pragma once

#include <array>

#include <QImage>
#include <QString>

#include "formats/egg_pictures.h"

namespace hatchlex {

// Where the picture of the index the egg stores lives among the resources.
QString eggPicturePath(int index);

// The egg picture of the index the egg stores: picture i is the file
// eggs/Image(i + 1).bmp, or Image(i + 1)@2x.bmp on finer screens.
QImage loadEggPicture(int index);

// How the picture is told, after a caption or name that says "picture":
// "3 of 17, glossy golden-yellow egg".
QString eggPictureDescription(int index);

// All of them, by index.
std::array<QImage, kEggPictureCount> loadEggPictures();

}  // namespace hatchlex
