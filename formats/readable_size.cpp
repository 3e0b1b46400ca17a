/*
 * Writes byte counts for people to read, using integers alone. RoundSize picks the unit and the
 * tenths; AppendReadableSize builds the text from them in a local buffer, and ReadableSize wraps
 * that for a fresh string.
 */
#include "formats/readable_size.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace hatchlex {

// In whole numbers: formatting a floating-point number costs more than
// reading a small egg.
RoundedSize RoundSize(std::uint64_t bytes)
{
    if (bytes < 1024)
        return {RoundedSize::Bytes, bytes * 10};
    int unit = RoundedSize::KiB;
    // The unit is settled before rounding, so 1048575 bytes reads as 1024.0 KiB rather than 1.0
    // MiB.
    while (unit < RoundedSize::GiB && bytes >> (10 * (unit + 1)) != 0)
        ++unit;
    const unsigned shift = 10 * static_cast<unsigned>(unit);
    const std::uint64_t mask = (std::uint64_t{1} << shift) - 1;
    // The remainder is below 2^30, so ten times it still fits. For 2004 bytes it is 980, and 9800
    // >> 10 gives 9 tenths with 584 left over; that is above half of 1024, so 19 tenths become 20.
    const std::uint64_t part = (bytes & mask) * 10;
    std::uint64_t tenths = (bytes >> shift) * 10 + (part >> shift);
    const std::uint64_t rest = part & mask;
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    // At an exact tie only an odd count goes up: 1280 bytes stays at 12 tenths, 1792 goes from 17
    // to 18.
    if (rest > half || (rest == half && tenths % 2 == 1))
        ++tenths;
    return {static_cast<RoundedSize::Unit>(unit), tenths};
}

// Made in place and appended once.
void AppendReadableSize(std::string& text, std::uint64_t bytes)
{
    std::array<char, 64> made;  // the longest takes 55
    char* end = made.data();
    const auto put = [&end](std::string_view part) { end = std::copy(part.begin(), part.end(), end); };
    // 20 digits hold any 64-bit number.
    const auto number = [&end](std::uint64_t value) { end = std::to_chars(end, end + 20, value).ptr; };
    const RoundedSize rounded = RoundSize(bytes);
    if (rounded.unit != RoundedSize::Bytes) {
        constexpr std::array<std::string_view, 4> kUnits = {"", " KiB (", " MiB (", " GiB ("};
        number(rounded.tenths / 10);
        *end++ = '.';
        *end++ = static_cast<char>('0' + rounded.tenths % 10);
        put(kUnits[rounded.unit]);
    }
    number(bytes);
    put(bytes == 1 ? " byte" : " bytes");
    if (rounded.unit != RoundedSize::Bytes)
        *end++ = ')';
    text.append(made.data(), end);
}

std::string ReadableSize(std::uint64_t bytes)
{
    std::string text;
    AppendReadableSize(text, bytes);
    return text;
}

}  // namespace hatchlex
