#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "formats/file_access.h"

namespace hatchlex {

enum class CopyEnd { Copied, Stopped, InputEnded };

// Copies count bytes from input's position on into output, in steps, telling
// advance of each step; advance returns false to stop. Throws
// std::system_error when reading or writing fails.
CopyEnd CopyBytes(InputFile& input, OutputFile& output, std::uint64_t count, CopyBuffer& buffer,
                  const std::function<bool(std::uint64_t)>& advance);

}  // namespace hatchlex
