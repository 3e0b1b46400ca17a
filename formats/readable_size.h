#pragma once

#include <array>
#include <cstdint>

#include "formats/words.h"

namespace hatchlex {

// A size in the largest binary unit it reaches, in tenths, rounded as "%.1f"
// rounds: to the nearest tenth, a tie to the even one.
struct RoundedSize {
    enum Unit { Bytes, KiB, MiB, GiB };
    Unit unit = Bytes;
    std::uint64_t tenths = 0;  // of the unit; for Bytes, ten times the bytes
};
RoundedSize RoundSize(std::uint64_t bytes);

// How every size is said, "2.0 KiB (2004 bytes)": for each unit, %1 the
// tenths as a number with one decimal, in the reader's decimal sign, and %2
// the bytes; below 1 KiB, %1 the bytes alone, and one byte in words of its own.
inline constexpr std::array<Words, 4> kSizeWords = {
    HATCHLEX_WORDS("hatchlex::EggViewer", "%1 bytes"),
    HATCHLEX_WORDS("hatchlex::EggViewer", "%1 KiB (%2 bytes)"),
    HATCHLEX_WORDS("hatchlex::EggViewer", "%1 MiB (%2 bytes)"),
    HATCHLEX_WORDS("hatchlex::EggViewer", "%1 GiB (%2 bytes)"),
};
inline constexpr Words kOneByteWords = HATCHLEX_WORDS("hatchlex::EggViewer", "1 byte");

}  // namespace hatchlex
