#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <system_error>

namespace hatchlex {

enum class GeneticsCheck { Genetics, NotGenetics, Unreadable };

// Genetics files start with the exact bytes "dna2". Unreadable covers a path
// that names no regular file or one that cannot be opened. Never throws and
// never waits on a pipe or device. For speed the bytes are read before the
// kind of file is asked: a device whose first bytes are "dna2" passes here,
// and is refused by the size test below and by the egg writer.
GeneticsCheck IsGeneticsFile(const std::filesystem::path& path);
// The same, saying why a file is Unreadable.
GeneticsCheck IsGeneticsFile(const std::filesystem::path& path, std::error_code& why);

// An egg stores each genetics file's size in 32 bits.
inline constexpr std::uint64_t kLargestGeneticsInEgg = 0xFFFFFFFF;
// The same, also telling a genetics file's size, for whether an egg can hold it.
GeneticsCheck IsGeneticsFile(const std::filesystem::path& path, std::uint64_t& size);

// The same test, telling the caller the outcome while the file is still held
// open (unshared on Windows), so nothing can change or take it meanwhile.
GeneticsCheck CheckGeneticsFileWhileHeld(const std::filesystem::path& path, std::error_code& why,
                                         const std::function<void(GeneticsCheck)>& whileHeld);

// Whether the name ends in ".gen", in any letter case: from the name's last
// dot on, the folder never counts.
bool HasGeneticsExtension(const std::filesystem::path& path);

}  // namespace hatchlex
