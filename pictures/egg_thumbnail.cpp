#include "pictures/egg_thumbnail.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "formats/egg_pictures.h"
#include "pictures/bmp.h"

namespace hatchlex {
namespace {

// The ground is the colour of the bottom-left corner, as the windows draw it.
Picture WithTransparentGround(Picture picture)
{
    const std::uint32_t ground = picture.at(0, picture.height - 1);
    for (std::uint32_t& pixel : picture.pixels) {
        if (pixel == ground)
            pixel = 0;
    }
    return picture;
}

Picture Enlarged(const Picture& picture, int factor)
{
    Picture large{picture.width * factor, picture.height * factor, {}};
    large.pixels.resize(static_cast<std::size_t>(large.width) * large.height);
    for (int y = 0; y < large.height; ++y) {
        for (int x = 0; x < large.width; ++x)
            large.at(x, y) = picture.at(x / factor, y / factor);
    }
    return large;
}

// Each pixel the average of the area of the picture it covers, weighed by
// its opacity, so no fringe of the transparent ground's colour shows.
Picture ScaledDown(const Picture& picture, int width, int height)
{
    Picture small{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    const double stepX = static_cast<double>(picture.width) / width;
    const double stepY = static_cast<double>(picture.height) / height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::array<double, 4> sum{};  // alpha, and red, green, blue times alpha
            const double left = x * stepX;
            const double top = y * stepY;
            for (int sy = static_cast<int>(top); sy < std::min<double>(top + stepY, picture.height); ++sy) {
                const double coverY = std::min<double>(sy + 1, top + stepY) - std::max<double>(sy, top);
                for (int sx = static_cast<int>(left); sx < std::min<double>(left + stepX, picture.width); ++sx) {
                    const double cover = coverY * (std::min<double>(sx + 1, left + stepX) - std::max<double>(sx, left));
                    const std::uint32_t pixel = picture.at(sx, sy);
                    const double alpha = (pixel >> 24) / 255.0 * cover;
                    sum[0] += alpha;
                    sum[1] += (pixel >> 16 & 0xFF) * alpha;
                    sum[2] += (pixel >> 8 & 0xFF) * alpha;
                    sum[3] += (pixel & 0xFF) * alpha;
                }
            }
            const double area = stepX * stepY;
            if (sum[0] <= 0)
                continue;
            const auto channel = [&](int i) { return static_cast<std::uint32_t>(std::lround(sum[i] / sum[0])); };
            const auto alpha = static_cast<std::uint32_t>(std::lround(std::min(1.0, sum[0] / area) * 255));
            small.at(x, y) = alpha << 24 | channel(1) << 16 | channel(2) << 8 | channel(3);
        }
    }
    return small;
}

std::optional<Picture> Drawing(int index, bool fine)
{
    const auto picture = DecodeBmp(EggPictureFile(index, fine));
    if (!picture)
        return std::nullopt;
    return WithTransparentGround(*picture);
}

}  // namespace

Picture EggThumbnail(int eggPicture, int size)
{
    if (eggPicture < 0 || eggPicture >= kEggPictureCount || size < 1)
        return {};
    const auto plain = Drawing(eggPicture, false);
    const auto fine = Drawing(eggPicture, true);
    if (!plain || !fine)
        return {};
    const auto longer = [](const Picture& picture) { return std::max(picture.width, picture.height); };
    const int fineFactor = size / longer(*fine);
    const int plainFactor = size / longer(*plain);
    if (fineFactor >= 1 && fine->width * fineFactor >= plain->width * plainFactor)
        return Enlarged(*fine, fineFactor);
    if (plainFactor >= 1)
        return Enlarged(*plain, plainFactor);
    const double scale = static_cast<double>(size) / longer(*fine);
    return ScaledDown(*fine, std::max(1, static_cast<int>(std::lround(fine->width * scale))),
                      std::max(1, static_cast<int>(std::lround(fine->height * scale))));
}

}  // namespace hatchlex
