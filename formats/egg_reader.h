#pragma once

#include <filesystem>

#include "formats/egg_parser.h"

namespace hatchlex {

class InputFile;

// Reads an egg's head and finds its genetics without reading them; malformed
// eggs raise EggReadError.
EggContents ReadEggFile(const std::filesystem::path& egg);
// The same for a name as the system spells it (path::c_str()). Making a path
// parses the name into its parts, which costs more than reading a small egg.
EggContents ReadEggFile(const std::filesystem::path::value_type* egg);

// The egg file opened for reading, held open; EggReadError where it cannot be.
InputFile OpenEggFile(const std::filesystem::path& egg);
// Reads the egg in a file held open, from its start.
EggContents ReadOpenEggFile(InputFile& file);

}  // namespace hatchlex
