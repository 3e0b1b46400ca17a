#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace hatchlex {

using Sha256Digest = std::array<std::uint8_t, 32>;

// SHA-256 as FIPS 180-4 defines it, over bytes added in any steps. The build
// has no library for it without Qt, and it is small.
class Sha256 {
public:
    void Add(std::span<const std::byte> bytes);
    // The digest of every byte added; the object is spent.
    Sha256Digest Finish();

private:
    void Compress(const std::uint8_t* block);

    std::array<std::uint32_t, 8> state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<std::uint8_t, 64> block_{};
    std::size_t filled_ = 0;
    std::uint64_t length_ = 0;
};

}  // namespace hatchlex
