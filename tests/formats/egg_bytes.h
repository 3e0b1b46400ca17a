/*
 * Builds the pieces of expected eggs for tests: sizes low byte first, so 6 becomes 06 00 00 00,
 * and runs of zeros.
 */
#pragma once

#include <cstdint>
#include <string>

namespace hatchlex::testing {

inline std::string Le32(std::uint32_t value)
{
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
    return bytes;
}

inline std::string Zeros(std::size_t count)
{
    return std::string(count, '\0');
}

}  // namespace hatchlex::testing
