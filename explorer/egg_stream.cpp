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
    ULARGE_INTEGER at{};
    Check(stream.Seek(to, STREAM_SEEK_SET, &at));
    // A file stream under wine seeks modulo 4 GiB: bytes from elsewhere are
    // never taken for these.
    if (at.QuadPart != offset)
        Check(STG_E_SEEKERROR);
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

// Its size. A seek to its end answers at once, but under wine a file
// stream answers modulo 4 GiB (wine 8): where the stream goes on past that
// answer, or cannot be read there, its statistics tell. Those cost more
// than the whole thumbnail under wine, so only such eggs ask for them.
std::uint64_t StreamSize(IStream& stream)
{
    ULARGE_INTEGER end{};
    Check(stream.Seek(LARGE_INTEGER{}, STREAM_SEEK_END, &end));
    try {
        std::byte past{};
        if (ReadAt(stream, end.QuadPart, std::span(&past, 1)) == 0)
            return end.QuadPart;
    } catch (const std::system_error&) {
        // Under wine, no seek reaches from 2 to 4 GiB.
    }
    STATSTG about{};
    Check(stream.Stat(&about, STATFLAG_NONAME));
    return about.cbSize.QuadPart;
}

}  // namespace

EggContents ReadEggStream(IStream& stream)
{
    try {
        const std::uint64_t size = StreamSize(stream);
        std::array<char, kFirstRead> first;
        const std::size_t count = ReadAt(stream, 0, std::as_writable_bytes(std::span(first)));
        const EggBytesAt more = [&stream](std::uint64_t offset, std::span<std::byte> into) {
            return ReadAt(stream, offset, into);
        };
        return ParseEgg(std::string_view(first.data(), count), size, &more);
    } catch (const std::system_error& error) {
        throw EggReadError({EggDamage::Kind::Unreadable, 0, error.code()});
    }
}

}  // namespace hatchlex
