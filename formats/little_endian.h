#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hatchlex {

// Eggs store their integers as 32 bits, little-endian.
inline std::string LittleEndian32(std::uint32_t value)
{
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
    return bytes;
}

// Reads the four bytes at the front of bytes, which must hold them.
inline std::uint32_t FromLittleEndian32(std::string_view bytes)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return value;
}

}  // namespace hatchlex
