#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

#include "formats/egg_layout.h"

namespace hatchlex {

// What a file chosen as genetics is: genetics an egg can hold, genetics too
// large for one, something else, or nothing that can be read.
enum class GeneticsCheck { Genetics, TooLarge, NotGenetics, Unreadable };

// An egg stores each genetics file's size in 32 bits.
inline constexpr std::uint64_t kLargestGeneticsInEgg = 0xFFFFFFFF;
inline constexpr bool FitsInEgg(std::uint64_t size)
{
    return size <= kLargestGeneticsInEgg;
}

// The test itself, on a file's first bytes (four are enough) and its size:
// genetics start with the exact bytes "dna2". Every caller's, the web page's
// too; the ones below read the bytes.
inline GeneticsCheck CheckGeneticsBytes(std::string_view first, std::uint64_t size)
{
    if (!StartsAsGenetics(first))
        return GeneticsCheck::NotGenetics;
    return FitsInEgg(size) ? GeneticsCheck::Genetics : GeneticsCheck::TooLarge;
}

// The test of the file at path. Unreadable covers a path that names no
// regular file or one that cannot be opened. Never throws and never waits on
// a pipe or device. For speed the bytes are read before the kind of file is
// asked: a device whose first bytes are "dna2" passes here, and is refused by
// the egg writer.
GeneticsCheck IsGeneticsFile(const std::filesystem::path& path);
// The same, saying why a file is Unreadable.
GeneticsCheck IsGeneticsFile(const std::filesystem::path& path, std::error_code& why);

// The same test, telling the caller the outcome while the file is still held
// open (unshared on Windows), so nothing can change or take it meanwhile.
GeneticsCheck CheckGeneticsFileWhileHeld(const std::filesystem::path& path, std::error_code& why,
                                         const std::function<void(GeneticsCheck)>& whileHeld);

}  // namespace hatchlex
