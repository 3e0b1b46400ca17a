#pragma once

#include <cstdint>
#include <string>

namespace hatchlex {

// A size in the largest binary unit it reaches, in tenths, rounded as "%.1f"
// rounds: to the nearest tenth, a tie to the even one.
struct RoundedSize {
    enum Unit { Bytes, KiB, MiB, GiB };
    Unit unit = Bytes;
    std::uint64_t tenths = 0;  // of the unit; for Bytes, ten times the bytes
};
RoundedSize RoundSize(std::uint64_t bytes);

// How every size is shown: "2.0 KiB (2004 bytes)"; below 1 KiB only the bytes.
void AppendReadableSize(std::string& text, std::uint64_t bytes);
std::string ReadableSize(std::uint64_t bytes);

}  // namespace hatchlex
