// Feeds the egg reader and unpacker whatever libFuzzer makes up: an egg from
// a stranger must give a clear error or a consistent reading, never a crash.
// The same bytes as a stream reach the reader as Explorer's thumbnail
// handler reads them, and must read the same, and draw.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <unistd.h>

#include "formats/egg_file.h"
#include "formats/egg_reader.h"
#include "formats/egg_unpacking.h"
#include "pictures/egg_thumbnail.h"

namespace {

const std::filesystem::path& Folder()
{
    static const auto folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("hatchlex-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "unpacked");
        return path;
    }();
    return folder;
}

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

// The egg as the thumbnail handler reads a stream: its first 4 KiB, then what it asks for.
std::optional<hatchlex::EggContents> ReadAsAStream(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const hatchlex::EggBytesAt more = [bytes](std::uint64_t offset, std::span<std::byte> into) {
        if (offset >= bytes.size())
            return std::size_t{0};
        const auto piece = bytes.substr(static_cast<std::size_t>(offset), into.size());
        std::memcpy(into.data(), piece.data(), piece.size());
        return piece.size();
    };
    try {
        return hatchlex::ParseEgg(bytes.substr(0, 4096), size, &more);
    } catch (const hatchlex::EggReadError&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto egg = Folder() / "input.egg";
    std::ofstream(egg, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const auto streamed = ReadAsAStream(data, size);
    if (streamed) {
        const hatchlex::Picture thumbnail = hatchlex::EggThumbnail(streamed->eggPicture, 256);
        Require(thumbnail.isNull() == (streamed->eggPicture >= 17));
        Require(thumbnail.width <= 256 && thumbnail.height <= 256);
    }
    try {
        const hatchlex::EggContents contents = hatchlex::ReadEggFile(egg);
        Require(streamed && streamed->description == contents.description
                && streamed->mother.size == contents.mother.size && streamed->warnings == contents.warnings);
        // Every byte of an egg that reads belongs to exactly one field.
        const std::uint64_t fatherBytes = contents.father ? 4 + std::uint64_t{contents.father->size} : 0;
        Require(contents.fileSize == size);
        Require(26 + contents.description.size() + 4 + contents.mother.size + fatherBytes == size);
        Require(contents.mother.offset == 30 + contents.description.size());

        const auto unpacked = Folder() / "unpacked";
        Require(hatchlex::UnpackEggFile(egg, unpacked, true) == hatchlex::UnpackOutcome::Unpacked);
        Require(std::filesystem::file_size(unpacked / hatchlex::kUnpackedMotherName) == contents.mother.size);
        Require(!contents.father
                || std::filesystem::file_size(unpacked / hatchlex::kUnpackedFatherName) == contents.father->size);
    } catch (const hatchlex::EggReadError&) {
        Require(!streamed);
    }
    return 0;
}
