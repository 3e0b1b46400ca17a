#pragma once

#include <array>

#include <QImage>
#include <QString>

#include "formats/egg_picture_names.h"

namespace hatchlex {

// The egg picture of the index the egg stores, from the pictures built in:
// picture i is resources/eggs/Image(i + 1).bmp, or Image(i + 1)@2x.bmp on
// finer screens.
QImage loadEggPicture(int index);

// How the picture is told, after a caption or name that says "picture":
// "3 of 17, glossy golden-yellow egg".
QString eggPictureDescription(int index);

// All of them, by index.
std::array<QImage, kEggPictureCount> loadEggPictures();

}  // namespace hatchlex
