#pragma once

#include <vector>

#include "pictures/picture.h"

namespace hatchlex {

// The picture as the bytes of a PNG file, with its alpha. Throws
// std::bad_alloc when memory runs out and std::runtime_error when the
// encoder fails.
std::vector<unsigned char> EncodePng(const Picture& picture);

}  // namespace hatchlex
