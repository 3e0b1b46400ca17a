#pragma once

#include <array>

#include <QImage>

namespace hatchlex {

inline constexpr int kEggPictureCount = 17;

// The egg pictures by index; picture i is the one the original holder
// Image(i + 1) carried.
std::array<QImage, kEggPictureCount> LoadEggPictures();

}  // namespace hatchlex
