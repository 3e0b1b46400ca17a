#pragma once

#include <filesystem>

namespace hatchlex {

class InputFile;

enum class GeneticsCheck { Genetics, NotGenetics, Unreadable };

// Genetics files start with the exact bytes "dna2". Unreadable covers a path
// that names no regular file or one that cannot be opened. Never throws and
// never waits on a pipe or device.
GeneticsCheck IsGeneticsFile(const std::filesystem::path& path);

// The same test on a file the caller holds open; reads its first bytes.
bool StartsWithGeneticsMagic(InputFile& file);

// Whether the name ends in ".gen", in any letter case: from the name's last
// dot on, the folder never counts.
bool HasGeneticsExtension(const std::filesystem::path& path);

}  // namespace hatchlex
