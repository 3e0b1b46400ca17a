/*
 * Turns an egg file into a PNG on disk and hands failures back as text, with nothing meaning
 * success. WriteEggThumbnail reads the egg's picture number, draws and encodes it, then passes the
 * bytes to Write. The whole PNG is in memory before Write looks at the target, so a failure to
 * read, draw or encode never reaches png.
 */
#include "thumbnailer/thumbnail_file.h"

#include <new>
#include <span>
#include <stdexcept>
#include <system_error>

#include "formats/egg_reader.h"
#include "formats/file_access.h"
#include "formats/new_file.h"
#include "cli/english_words.h"
#include "formats/quoted_path.h"
#include "pictures/egg_thumbnail.h"
#include "thumbnailer/png_encoding.h"

namespace hatchlex {
namespace {

std::optional<std::string> Write(const std::vector<unsigned char>& bytes, const std::filesystem::path& png)
{
    const auto failed = [&png](const std::error_code& why) {
        return "Unable to write the thumbnail " + QuotedPath(png) + ": " + why.message();
    };
    std::error_code why;
    // A device, a pipe or a socket at that name stays what it is.
    if (!MayReplaceName(png, why))
        return failed(why);
    const auto fill = [&bytes](OutputFile& file) {
        file.Write(std::as_bytes(std::span(bytes)));
        return true;
    };
    try {
        // Any outcome but Placed counts as failure, even though nothing was thrown.
        if (const NewFileResult written = WriteNewFile(png, true, fill); written.outcome != NewFileOutcome::Placed)
            return failed(written.reason);
    } catch (const std::system_error& error) {
        // A std::system_error is also a std::runtime_error: left to the caller's handler, it would
        // be reported by its bare what() instead of this message naming the thumbnail.
        return failed(error.code());
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteEggThumbnail(const std::filesystem::path& egg, int size,
                                             const std::filesystem::path& png)
{
    try {
        const int picture = ReadEggFile(egg).eggPicture;
        const Picture thumbnail = EggThumbnail(picture, size);
        // The number comes from the egg's own data, so it may match no picture; stopping here
        // keeps a null picture from the encoder.
        if (thumbnail.isNull())
            return "The egg " + QuotedPath(egg) + " names picture number " + std::to_string(picture)
                   + ", which is none of the 17 egg pictures";
        return Write(EncodePng(thumbnail), png);
    } catch (const EggReadError& error) {
        return DamageText(PathUtf8(egg), error.damage());
    } catch (const std::bad_alloc&) {
        return "Out of memory while drawing " + QuotedPath(egg);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

}  // namespace hatchlex
