#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "formats/egg_file.h"

namespace hatchlex {

// Where one genetics file lies inside an egg.
struct GeneticsBlock {
    std::uint64_t offset = 0;
    std::uint32_t size = 0;
};

// What an egg holds, as it stores it. The genetics stay in the file.
struct EggContents {
    std::uint64_t fileSize = 0;
    int gender = 0;      // 0 random, 1 male, 2 female
    int eggPicture = 0;  // 0 to 16
    std::array<char, 8> reserved{};
    std::array<char, 4> motherName{};
    std::array<char, 4> fatherName{};
    std::string description;  // in the code page the game reads, line breaks CR LF
    GeneticsBlock mother;
    std::optional<GeneticsBlock> father;
    // What the window never writes but the game may still take.
    std::vector<std::string> warnings;
};

// The egg cannot be read, or is malformed; the text says which and where.
class EggReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads an egg's head and finds its genetics without reading them; malformed
// eggs raise EggReadError.
EggContents ReadEggFile(const std::filesystem::path& egg);
// The same for a name as the system spells it (path::c_str()). Making a path
// parses the name into its parts, which costs more than reading a small egg.
EggContents ReadEggFile(const std::filesystem::path::value_type* egg);

// Reads at most into.size() bytes from offset on, fewer only at the end;
// throws std::system_error where it cannot.
using EggBytesAt = std::function<std::size_t(std::uint64_t offset, std::span<std::byte> into)>;

// The same for an egg held by another program, as a stream the shell hands
// over: first are its first bytes, up to all of it, size its whole size, and
// more reads what lies past first. Its errors name no file.
EggContents ReadEggBytes(std::string_view first, std::uint64_t size, const EggBytesAt& more);

// Whether the name ends in ".egg", in any letter case.
bool HasEggExtension(const std::filesystem::path& path);

// The names unpacked genetics get, whatever the egg says.
inline constexpr const char* kUnpackedMotherName = "mother.gen";
inline constexpr const char* kUnpackedFatherName = "father.gen";

// Told how many genetics bytes are written, of how many; returning false
// cancels the unpacking, which then leaves no unfinished file.
using UnpackProgress = std::function<bool(std::uint64_t written, std::uint64_t total)>;

enum class UnpackOutcome { Unpacked, AlreadyThere, Cancelled };

// Writes the egg's genetics into folder as kUnpackedMotherName and, when the
// egg has a father, kUnpackedFatherName; each like an egg, through a new file
// made durable, and only once both are renamed into place. With replace, a
// kUnpackedFatherName of an earlier egg is removed when this egg has none;
// without, any of the names already there gives AlreadyThere before anything
// is written. A symbolic link at either name is replaced, never followed.
// Raises EggReadError for a malformed egg, and EggWriteError when a genetics
// file cannot be written; notice is told what could not be confirmed or
// removed once the files are in place.
UnpackOutcome UnpackEggFile(const std::filesystem::path& egg, const std::filesystem::path& folder, bool replace,
                            const UnpackProgress& progress = {}, const WriteNotice& notice = {});

}  // namespace hatchlex
