#include "formats/egg_reader.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

#include "formats/file_access.h"

namespace hatchlex {
namespace {

// The reader takes this much at once from the start: the whole of a small
// egg, and of any egg its head, description and sizes, so most eggs take one
// read.
constexpr std::size_t kFirstRead = 16 << 10;

// An egg smaller than the first read, read with one open, read and close.
// Its bytes are taken for the whole file only where they make an egg that is
// whole and as Hatchlex makes it; every other file is read again, held open
// and looked into, so what is said of it is said of the file.
std::optional<EggContents> ReadSmallEgg(const std::filesystem::path::value_type* path)
{
    std::array<char, kFirstRead> bytes;
    const std::optional<std::size_t> count = ReadFirstBytes(path, std::as_writable_bytes(std::span(bytes)));
    if (!count || *count == 0 || *count == bytes.size())
        return std::nullopt;
    try {
        EggContents egg = ParseEgg(std::string_view(bytes.data(), *count), *count, nullptr);
        if (egg.warnings.empty())
            return egg;
    } catch (const EggReadError&) {
    }
    return std::nullopt;
}

}  // namespace

InputFile OpenEggFile(const std::filesystem::path& path)
{
    std::error_code why;
    auto file = InputFile::Open(path, why);
    if (!file)
        throw EggReadError({EggDamage::Kind::Unreadable, 0, why});
    return std::move(*file);
}

EggContents ReadOpenEggFile(InputFile& file)
{
    // Into memory that is not cleared first: for many small eggs, clearing costs more than reading.
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(file.Size(), kFirstRead));
    const auto bytes = std::make_unique_for_overwrite<char[]>(count);
    std::size_t read = 0;
    try {
        read = file.Read(std::as_writable_bytes(std::span(bytes.get(), count)));
    } catch (const std::system_error& error) {
        throw EggReadError({EggDamage::Kind::Unreadable, 0, error.code()});
    }
    std::uint64_t position = read;
    const EggBytesAt more = [&file, &position](std::uint64_t offset, std::span<std::byte> into) {
        if (offset != position)
            file.Seek(offset);
        const std::size_t got = file.Read(into);
        position = offset + got;
        return got;
    };
    return ParseEgg(std::string_view(bytes.get(), read), file.Size(), &more);
}

EggContents ReadEggFile(const std::filesystem::path::value_type* egg)
{
    if (auto small = ReadSmallEgg(egg))
        return std::move(*small);
    const std::filesystem::path path(egg);
    InputFile file = OpenEggFile(path);
    return ReadOpenEggFile(file);
}

EggContents ReadEggFile(const std::filesystem::path& egg)
{
    return ReadEggFile(egg.c_str());
}

}  // namespace hatchlex
