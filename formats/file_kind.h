#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include "formats/egg_layout.h"

namespace hatchlex {

// What a file is by its first bytes, whatever its name.
enum class FileKind {
    Egg,       // starts with "eggf"
    Genetics,  // starts with "dna2"
    Other,     // anything else, shorter files too
    Unusable,  // no regular file that can be opened: missing, a folder, a pipe, not open to us
};

// What a file whose first bytes are first (four are enough) is.
inline FileKind KindOfFirstBytes(std::string_view first)
{
    return first.starts_with(kEggMagic) ? FileKind::Egg
           : StartsAsGenetics(first)    ? FileKind::Genetics
                                        : FileKind::Other;
}

// Never waits on a pipe or a device; why tells what made a file Unusable.
FileKind IdentifyFile(const std::filesystem::path& path, std::error_code& why);

}  // namespace hatchlex
