#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "formats/egg_file.h"
#include "formats/egg_parser.h"

namespace hatchlex {

// The names unpacked genetics get, whatever the egg says.
inline constexpr const char* kUnpackedMotherName = "mother.gen";
inline constexpr const char* kUnpackedFatherName = "father.gen";
// Beside them while they take their names, which takes two renames: one
// left there says a crash came between, so the two may not belong together.
inline constexpr const char* kUnpackingMarkerName = ".hatchlex-unpacking";

// The unpacking tells this how many genetics bytes are written, of how many;
// returning false cancels it, and it then leaves no unfinished file.
using UnpackProgress = std::function<bool(std::uint64_t written, std::uint64_t total)>;

// CutShort: the folder holds the genetics of an unpack that a crash cut
// short, which may not belong together. Changed: the egg is not the one
// expected, so nothing was written.
enum class UnpackOutcome { Unpacked, AlreadyThere, CutShort, Cancelled, Changed };

// The outcome, and the egg as the unpacking read it: what it wrote, told
// from the one read that it wrote from.
struct UnpackResult {
    UnpackOutcome outcome = UnpackOutcome::Cancelled;
    EggContents egg;
    bool operator==(UnpackOutcome other) const { return outcome == other; }
};

// Writes the egg's genetics into folder as kUnpackedMotherName and, when the
// egg has a father, kUnpackedFatherName; each like an egg, through a new file
// made durable, and only once both are renamed into place. With replace, a
// kUnpackedFatherName of an earlier egg is removed when this egg has none;
// without, any of the names already there gives AlreadyThere (CutShort where
// an earlier unpack's marker is there) before anything is written. A
// symbolic link at either name is replaced, never followed.
// Raises EggReadError for a malformed egg, and EggWriteError when a genetics
// file cannot be written; notice is told what could not be confirmed or
// removed once the files are in place. With expected (the egg as a window
// showed it), an egg that reads otherwise now gives Changed.
UnpackResult UnpackEggFile(const std::filesystem::path& egg, const std::filesystem::path& folder, bool replace,
                           const UnpackProgress& progress = {}, const WriteNotice& notice = {},
                           const EggContents* expected = nullptr);

}  // namespace hatchlex
