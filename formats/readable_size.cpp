#include "formats/readable_size.h"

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

}  // namespace hatchlex
