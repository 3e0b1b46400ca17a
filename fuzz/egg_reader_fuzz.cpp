// Feeds the egg reader and unpacker whatever libFuzzer makes up: an egg from
// a stranger must give a clear error or a consistent reading, never a crash.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "formats/egg_file.h"
#include "formats/egg_reader.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto egg = Folder() / "input.egg";
    std::ofstream(egg, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    try {
        const hatchlex::EggContents contents = hatchlex::ReadEggFile(egg);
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
    }
    return 0;
}
