#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace hatchlex {

// A picture in memory: rows top-down, each pixel 0xAARRGGBB, not premultiplied.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool isNull() const { return width == 0 || height == 0; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool operator==(const Picture&) const = default;
};

// The ground of a picture is the colour of its bottom-left pixel; the
// windows and the thumbnails leave it out. Makes every pixel of that colour
// transparent (0), in pixels of rows width long, top-down.
inline void ClearGround(std::span<std::uint32_t> pixels, std::size_t width)
{
    if (width == 0 || pixels.size() < width)
        return;
    const std::uint32_t ground = pixels[pixels.size() - width];
    std::replace(pixels.begin(), pixels.end(), ground, std::uint32_t{0});
}

}  // namespace hatchlex
