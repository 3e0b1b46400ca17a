#pragma once

#include <filesystem>

namespace hatchlex {

enum class GeneticsCheck { Genetics, NotGenetics, Unreadable };

// Genetics files start with the exact bytes "dna2". Unreadable covers a path
// that names no regular file or one that cannot be opened. Never throws and
// never waits on a pipe or device.
GeneticsCheck IsGeneticsFile(const std::filesystem::path& path);

}  // namespace hatchlex
