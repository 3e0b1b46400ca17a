/*
 * Hashes a stream in 64-byte blocks: Add passes full blocks to Compress and keeps the remainder in
 * block_, and Finish pads through Add before reading the digest out of state_. Between Add calls
 * filled_ stays below 64, so there is always room for the next byte.
 */
#include "formats/sha256.h"

#include <algorithm>
#include <bit>

namespace hatchlex {
namespace {

constexpr std::array<std::uint32_t, 64> kRounds = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

}  // namespace

void Sha256::Compress(const std::uint8_t* block)
{
    std::array<std::uint32_t, 64> w{};
    for (std::size_t i = 0; i < 16; ++i)
        w[i] = std::uint32_t{block[i * 4]} << 24 | std::uint32_t{block[i * 4 + 1]} << 16
               | std::uint32_t{block[i * 4 + 2]} << 8 | std::uint32_t{block[i * 4 + 3]};
    // Each later word mixes four earlier ones; the unsigned sums wrap modulo 2^32, as the
    // algorithm requires.
    for (std::size_t i = 16; i < 64; ++i) {
        const std::uint32_t s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    // Copies, not references: state_ must keep its old values for the addition after the rounds.
    auto [a, b, c, d, e, f, g, h] = state_;
    for (std::size_t i = 0; i < 64; ++i) {
        const std::uint32_t t1 =
            h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRounds[i] + w[i];
        const std::uint32_t t2 =
            (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    const std::array<std::uint32_t, 8> added = {a, b, c, d, e, f, g, h};
    for (std::size_t i = 0; i < 8; ++i)
        state_[i] += added[i];
}

void Sha256::Add(std::span<const std::byte> bytes)
{
    length_ += bytes.size();
    const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t left = bytes.size();
    // With 60 bytes held and 10 added, 4 complete the block and the other 6 start the next one.
    if (filled_ > 0) {
        const std::size_t taken = std::min(left, block_.size() - filled_);
        std::copy_n(in, taken, block_.data() + filled_);
        filled_ += taken;
        in += taken;
        left -= taken;
        // Going on with a part-filled block would reset filled_ to 0 below and lose the bytes
        // held.
        if (filled_ < block_.size())
            return;
        Compress(block_.data());
        filled_ = 0;
    }
    for (; left >= block_.size(); in += block_.size(), left -= block_.size())
        Compress(in);
    std::copy_n(in, left, block_.data());
    filled_ = left;
}

Sha256Digest Sha256::Finish()
{
    // Taken before padding, since Add counts the padding bytes into length_ too.
    const std::uint64_t bits = length_ * 8;
    const std::byte one{0x80};
    Add(std::span(&one, 1));
    const std::byte zero{0};
    // Leaves 8 bytes for the length. A 3-byte message stands at 4 after the marker and takes 52
    // zeros; from 60, 4 zeros complete that block and 56 more go into another.
    while (filled_ != 56)
        Add(std::span(&zero, 1));
    // Written straight into block_, highest byte first, so the full block has to be compressed by
    // hand.
    for (int shift = 56; shift >= 0; shift -= 8)
        block_[filled_++] = static_cast<std::uint8_t>(bits >> shift);
    Compress(block_.data());
    Sha256Digest digest{};
    for (std::size_t i = 0; i < 8; ++i)
        for (std::size_t j = 0; j < 4; ++j)
            digest[i * 4 + j] = static_cast<std::uint8_t>(state_[i] >> (24 - 8 * j));
    return digest;
}

}  // namespace hatchlex
