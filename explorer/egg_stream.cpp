#include "explorer/egg_stream.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace hatchlex {
namespace {

constexpr std::size_t kFirstRead = 4096;

void Check(HRESULT result)
{
    if (FAILED(result))
        throw std::system_error(static_cast<int>(result), std::system_category());
}

// As much as the stream holds of count bytes from offset on.
std::size_t ReadAt(IStream& stream, std::uint64_t offset, std::span<std::byte> into)
{
    LARGE_INTEGER to{};
    to.QuadPart = static_cast<LONGLONG>(offset);
    Check(stream.Seek(to, STREAM_SEEK_SET, nullptr));
    std::size_t done = 0;
    while (done < into.size()) {
        ULONG got = 0;
        const auto want = static_cast<ULONG>(std::min<std::size_t>(into.size() - done, 1u << 20));
        Check(stream.Read(into.data() + done, want, &got));
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

}  // namespace

EggContents ReadEggStream(IStream& stream)
{
    try {
        // Its size from a seek to its end: asking a file's stream for its
        // statistics costs more than all the rest under wine.
        ULARGE_INTEGER size{};
        Check(stream.Seek(LARGE_INTEGER{}, STREAM_SEEK_END, &size));
        std::array<char, kFirstRead> first;
        const std::size_t count = ReadAt(stream, 0, std::as_writable_bytes(std::span(first)));
        const EggBytesAt more = [&stream](std::uint64_t offset, std::span<std::byte> into) {
            return ReadAt(stream, offset, into);
        };
        return ReadEggBytes(std::string_view(first.data(), count), size.QuadPart, more);
    } catch (const std::system_error& error) {
        throw EggReadError({EggDamage::Kind::Unreadable, 0, error.code()});
    }
}

}  // namespace hatchlex
