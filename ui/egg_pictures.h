#pragma once

#include <array>

#include <QImage>

namespace hatchlex {

inline constexpr int kEggPictureCount = 17;

// The egg pictures by the index the egg stores; picture i is the file
// eggs/Image(i + 1).bmp.
std::array<QImage, kEggPictureCount> loadEggPictures();

}  // namespace hatchlex
