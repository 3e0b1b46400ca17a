/*
 * Turns an egg's picture index and a wanted size into a thumbnail. A plan made from the drawings'
 * sizes alone settles which drawing is used, the result's exact size and whether it is enlarged or
 * scaled down. The size query and the drawing call both derive the plan from the same arguments,
 * so a buffer sized by the first fits the second. Drawing then decodes the one chosen file, clears
 * its ground and writes every pixel of the buffer.
 */
#include "pictures/egg_thumbnail.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "formats/egg_picture_names.h"
#include "pictures/bmp.h"
#include "pictures/egg_picture_files.h"

namespace hatchlex {
namespace {

// Takes its own copy to change. The zero alpha it leaves on the ground is what lets the scaling
// below give those pixels no weight.
Picture WithTransparentGround(Picture picture)
{
    ClearGround(picture.pixels, static_cast<std::size_t>(picture.width));
    return picture;
}

// Each row widened once, then copied for the rows below it.
void DrawEnlarged(const Picture& picture, int factor, std::span<std::uint32_t> into)
{
    const auto width = static_cast<std::size_t>(picture.width) * factor;
    for (int y = 0; y < picture.height; ++y) {
        // Rows of into are factor times as wide as the picture's, so source row y starts factor *
        // y rows down; into must hold exactly the enlarged picture.
        std::uint32_t* row = into.data() + static_cast<std::size_t>(y) * factor * width;
        for (int x = 0; x < picture.width; ++x)
            std::fill_n(row + static_cast<std::size_t>(x) * factor, factor, picture.at(x, y));
        for (int copy = 1; copy < factor; ++copy)
            std::copy_n(row, width, row + copy * width);
    }
}

// Each pixel the average of the area of the picture it covers, weighed by
// its opacity, so no fringe of the transparent ground's colour shows.
void DrawScaledDown(const Picture& picture, PictureSize size, std::span<std::uint32_t> into)
{
    // Source pixels per thumbnail pixel, seldom whole: 64 columns drawn into 48 give 1.333, so
    // column 1 covers 1.333 to 2.667, two thirds each of source columns 1 and 2.
    const double stepX = static_cast<double>(picture.width) / size.width;
    const double stepY = static_cast<double>(picture.height) / size.height;
    const double area = stepX * stepY;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            std::array<double, 4> sum{};  // alpha, and red, green, blue times alpha
            const double left = x * stepX;
            const double top = y * stepY;
            for (int sy = static_cast<int>(top); sy < std::min<double>(top + stepY, picture.height); ++sy) {
                // How much of this source row lies within the covered area, from 0 to 1. The
                // loop's upper limit is also held to the picture's height, so rounding in top +
                // stepY cannot lead past the last row.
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
            std::uint32_t& out = into[static_cast<std::size_t>(y) * size.width + x];
            out = 0;
            // Nothing opaque was covered: the pixel stays 0, and the division by the summed alpha
            // below is avoided.
            if (sum[0] <= 0)
                continue;
            // Dividing by the summed alpha makes the colour not premultiplied: an area half opaque
            // red, half ground, gives red 255 with alpha 128, not a darker red.
            const auto channel = [&](int i) { return static_cast<std::uint32_t>(std::lround(sum[i] / sum[0])); };
            // The cap keeps a sum that rounding pushed slightly above the area from spilling past
            // 8 bits.
            const auto alpha = static_cast<std::uint32_t>(std::lround(std::min(1.0, sum[0] / area) * 255));
            out = alpha << 24 | channel(1) << 16 | channel(2) << 8 | channel(3);
        }
    }
}

// Which drawing a thumbnail takes, of what size, and how: enlarged by
// factor, or, at 0, scaled down to size.
struct Plan {
    bool fine = false;
    PictureSize drawing;
    int factor = 0;
    PictureSize size;
};

// For drawings of, say, 32 and 64 pixels square, size 100 takes the plain one three times enlarged
// (96 beats 64), size 128 the fine one twice enlarged (a tie at 128), and size 20 the fine one
// scaled down to 20.
std::optional<Plan> PlanFor(int eggPicture, int size)
{
    if (eggPicture < 0 || eggPicture >= kEggPictureCount || size < 1)
        return std::nullopt;
    const auto plain = EggPictureSize(eggPicture, false);
    const auto fine = EggPictureSize(eggPicture, true);
    if (!plain || !fine)
        return std::nullopt;
    const auto longer = [](const PictureSize& picture) { return std::max(picture.width, picture.height); };
    // Whole division: 0 means the drawing is larger than size and cannot be enlarged into it.
    const int fineFactor = size / longer(*fine);
    const int plainFactor = size / longer(*plain);
    if (fineFactor >= 1 && fine->width * fineFactor >= plain->width * plainFactor)
        return Plan{true, *fine, fineFactor, {fine->width * fineFactor, fine->height * fineFactor}};
    if (plainFactor >= 1)
        return Plan{false, *plain, plainFactor, {plain->width * plainFactor, plain->height * plainFactor}};
    // Reached only when size is below the longer side of both drawings. The shorter side is kept
    // at 1 or more, so that a narrow drawing does not round away to nothing.
    const double scale = static_cast<double>(size) / longer(*fine);
    return Plan{true,
                *fine,
                0,
                {std::max(1, static_cast<int>(std::lround(fine->width * scale))),
                 std::max(1, static_cast<int>(std::lround(fine->height * scale)))}};
}

}  // namespace

std::optional<PictureSize> EggThumbnailSize(int eggPicture, int size)
{
    const auto plan = PlanFor(eggPicture, size);
    return plan ? std::optional(plan->size) : std::nullopt;
}

std::optional<bool> EggThumbnailIsFine(int eggPicture, int size)
{
    const auto plan = PlanFor(eggPicture, size);
    return plan ? std::optional(plan->fine) : std::nullopt;
}

// Only the drawing drawn is decoded: the thumbnail runs once for every egg shown.
bool DrawEggThumbnail(int eggPicture, int size, std::span<std::uint32_t> into)
{
    const auto plan = PlanFor(eggPicture, size);
    // The buffer must match the plan exactly, since the drawing functions write by the plan's size
    // without checking into.
    if (!plan || into.size() != static_cast<std::size_t>(plan->size.width) * plan->size.height)
        return false;
    const auto drawing = DecodeBmp(EggPictureFile(eggPicture, plan->fine));
    // The page's egg logic is handed its drawings: one of another size would
    // be drawn past into.
    if (!drawing || PictureSize{drawing->width, drawing->height} != plan->drawing)
        return false;
    if (plan->factor >= 1)
        DrawEnlarged(WithTransparentGround(*drawing), plan->factor, into);
    else
        DrawScaledDown(WithTransparentGround(*drawing), plan->size, into);
    return true;
}

Picture EggThumbnail(int eggPicture, int size)
{
    const auto drawn = EggThumbnailSize(eggPicture, size);
    if (!drawn)
        return {};
    Picture thumbnail{drawn->width, drawn->height,
                      std::vector<std::uint32_t>(static_cast<std::size_t>(drawn->width) * drawn->height)};
    // A drawing that cannot be decoded gives a null picture here, although its size was known.
    if (!DrawEggThumbnail(eggPicture, size, thumbnail.pixels))
        return {};
    return thumbnail;
}

}  // namespace hatchlex
