#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

#include "formats/egg_file.h"
#include "formats/egg_parser.h"
#include "formats/sha256.h"
#include "formats/unpack_steps.h"

namespace hatchlex {

// The unpacking tells this how many genetics bytes are written, of how many;
// returning false cancels it, and it then leaves no unfinished file.
using UnpackProgress = std::function<bool(std::uint64_t written, std::uint64_t total)>;
// Asked before each step, the failure to take in the step's place; an empty
// code lets the step be taken. Tests fail each step with it.
using UnpackFault = std::function<std::error_code(const UnpackStep&)>;

// CutShort: the folder holds the genetics of an unpack that a crash cut
// short, which may not belong together. UnderWay: another unpack into the
// folder is under way. Changed: the egg is not the one expected. Each but
// Unpacked leaves the folder as it was.
enum class UnpackOutcome { Unpacked, AlreadyThere, CutShort, UnderWay, Cancelled, Changed };

// The outcome, and the egg as the unpacking read it: what it wrote, told
// from the one read that it wrote from.
struct UnpackResult {
    UnpackOutcome outcome = UnpackOutcome::Cancelled;
    EggContents egg;
    bool operator==(UnpackOutcome other) const { return outcome == other; }
};

// An egg as a window shows it: what it holds, and the digest of its genetics
// (the mother's bytes, then the father's).
struct ShownEgg {
    EggContents contents;
    Sha256Digest genetics{};
};

// Reads an egg to show it, digesting its genetics; EggReadError where it cannot.
ShownEgg ReadEggToShow(const std::filesystem::path& egg);

// Writes the egg's genetics into folder as kUnpackedMotherName and, when the
// egg has a father, kUnpackedFatherName, by UnpackSteps: each through a new
// file made durable, renamed into place only once both are written, under
// the marker. With replace, what is at the names is replaced (a
// kUnpackedFatherName of an earlier egg removed when this egg has none), and
// a marker a crash left is taken over; without, any of the names already
// there gives AlreadyThere and a crash's marker CutShort. A symbolic link at
// either name is replaced, never followed. Raises EggReadError for a
// malformed egg, and EggWriteError when a name cannot be looked up, is in
// the way or a file cannot be written; notice is told what could not be
// confirmed or removed once the files are in place. With expected, an egg
// that reads otherwise, its genetics included, gives Changed.
UnpackResult UnpackEggFile(const std::filesystem::path& egg, const std::filesystem::path& folder, bool replace,
                           const UnpackProgress& progress = {}, const WriteNotice& notice = {},
                           const ShownEgg* expected = nullptr, const UnpackFault& fault = {});

}  // namespace hatchlex
