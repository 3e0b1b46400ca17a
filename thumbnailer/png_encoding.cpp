#include "thumbnailer/png_encoding.h"

#include <csetjmp>
#include <utility>
#include <new>
#include <stdexcept>

#include <png.h>

namespace hatchlex {
namespace {

struct Output {
    std::vector<unsigned char> bytes;
    bool outOfMemory = false;
};

// No exception may cross libpng, which is C: its own error path returns,
// by a jump that must not leave a handler, so it is taken after it.
void Append(png_structp png, png_bytep data, png_size_t length)
{
    auto* output = static_cast<Output*>(png_get_io_ptr(png));
    try {
        output->bytes.insert(output->bytes.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        output->outOfMemory = true;
    }
    if (output->outOfMemory)
        png_error(png, "out of memory");
}

void Flush(png_structp) {}

}  // namespace

std::vector<unsigned char> EncodePng(const Picture& picture)
{
    // RGBA rows, as libpng takes them.
    std::vector<unsigned char> rows(picture.pixels.size() * 4);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const std::uint32_t pixel = picture.pixels[i];
        rows[4 * i] = static_cast<unsigned char>(pixel >> 16);
        rows[4 * i + 1] = static_cast<unsigned char>(pixel >> 8);
        rows[4 * i + 2] = static_cast<unsigned char>(pixel);
        rows[4 * i + 3] = static_cast<unsigned char>(pixel >> 24);
    }
    std::vector<png_bytep> rowPointers(static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y)
        rowPointers[static_cast<std::size_t>(y)] = rows.data() + static_cast<std::size_t>(y) * picture.width * 4;

    Output output;
    output.bytes.reserve(rows.size() / 4 + 256);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::bad_alloc();
    }
    // libpng's errors come back here; every object with a destructor is made above.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        if (output.outOfMemory)
            throw std::bad_alloc();
        throw std::runtime_error("The PNG encoder failed");
    }
    png_set_write_fn(png, &output, Append, Flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rowPointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::move(output.bytes);
}

}  // namespace hatchlex
