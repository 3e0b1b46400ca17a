#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "formats/quoted_path.h"

namespace hatchlex {

// What a notice says of a file in place whose durability the system would not confirm.
inline std::string UnconfirmedText(const std::filesystem::path& path, const std::error_code& reason)
{
    return "The file " + QuotedPath(path)
           + " is in place, but the system did not confirm that it is safely on disk: " + reason.message();
}

}  // namespace hatchlex
