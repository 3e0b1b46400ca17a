/*
 * Reads uncompressed 8-bit palette BMPs straight out of a byte span, trusting no field before it
 * is checked against the span. The two byte readers do no bounds checks, so each public function
 * first makes sure the headers it reads are there. Size and file length come from the headers
 * alone, while decoding also needs the palette and the pixel rows to fit, and gives a top-down
 * opaque picture or nothing.
 */
#include "pictures/bmp.h"

#include <cstdint>

namespace hatchlex {
namespace {

std::uint32_t Read32(std::span<const unsigned char> bytes, std::size_t at)
{
    // The top byte is widened to unsigned first, as shifting a value of 128 or more by 24 would
    // not fit an int.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t Read16(std::span<const unsigned char> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;
constexpr std::int32_t kLargestSide = 1 << 12;

}  // namespace

std::optional<PictureSize> BmpSize(std::span<const unsigned char> bytes)
{
    if (bytes.size() < kFileHeader + kInfoHeader || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const auto width = static_cast<std::int32_t>(Read32(bytes, 18));
    const auto height = static_cast<std::int32_t>(Read32(bytes, 22));
    // Bounding the height from below as well keeps the negation that follows from overflowing.
    if (width <= 0 || width > kLargestSide || height == 0 || height > kLargestSide || height < -kLargestSide)
        return std::nullopt;
    return PictureSize{width, height < 0 ? -height : height};
}

std::optional<std::size_t> BmpFileLength(std::span<const unsigned char> bytes)
{
    if (bytes.size() < 6)
        return std::nullopt;
    return Read32(bytes, 2);
}

std::optional<Picture> DecodeBmp(std::span<const unsigned char> bytes)
{
    if (bytes.size() < kFileHeader + kInfoHeader || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const std::uint32_t pixelsAt = Read32(bytes, 10);
    const std::uint32_t headerSize = Read32(bytes, 14);
    const auto width = static_cast<std::int32_t>(Read32(bytes, 18));
    const auto height = static_cast<std::int32_t>(Read32(bytes, 22));
    const std::uint16_t bits = Read16(bytes, 28);
    const std::uint32_t compression = Read32(bytes, 30);
    std::uint32_t colours = Read32(bytes, 46);
    if (headerSize < kInfoHeader || bits != 8 || compression != 0 || width <= 0 || width > kLargestSide || height == 0
        || height > kLargestSide || height < -kLargestSide)
        return std::nullopt;
    // A count of 0 stands for the full 256 entries of an 8-bit palette.
    if (colours == 0 || colours > 256)
        colours = 256;
    const std::size_t paletteAt = kFileHeader + headerSize;
    // Rows are padded to a multiple of 4 bytes: a width of 5 takes 8.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) + 3) / 4 * 4;
    const int rows = height < 0 ? -height : height;
    // Dividing the bytes left by the row length asks for whole rows, the last one's padding
    // included.
    if (paletteAt + 4 * colours > bytes.size() || pixelsAt > bytes.size()
        || (bytes.size() - pixelsAt) / rowBytes < static_cast<std::size_t>(rows))
        return std::nullopt;

    Picture picture{width, rows, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * rows)};
    for (int row = 0; row < rows; ++row) {
        // Rows run bottom-up unless the height is negative.
        const int y = height < 0 ? row : rows - 1 - row;
        const auto line = bytes.subspan(pixelsAt + row * rowBytes, static_cast<std::size_t>(width));
        for (int x = 0; x < width; ++x) {
            const std::size_t entry = line[static_cast<std::size_t>(x)];
            // An index past the palette would read other bytes as a colour, so the whole picture
            // is refused.
            if (entry >= colours)
                return std::nullopt;
            // Entries are stored blue, green, red and a fourth byte, which is ignored: alpha is
            // always set to opaque.
            const std::size_t at = paletteAt + 4 * entry;
            picture.at(x, y) = 0xFF000000u | bytes[at + 2] << 16 | bytes[at + 1] << 8 | bytes[at];
        }
    }
    return picture;
}

}  // namespace hatchlex
