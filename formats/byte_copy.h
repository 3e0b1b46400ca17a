#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "formats/file_access.h"
#include "formats/sha256.h"

namespace hatchlex {

enum class CopyEnd { Copied, Stopped, InputEnded };

// Copies count bytes from input's position on into output, in steps, telling
// advance of each step; advance returns false to stop. With digest, every
// byte written is added to it, so the copy goes through memory. Throws
// std::system_error when reading or writing fails.
CopyEnd CopyBytes(InputFile& input, OutputFile& output, std::uint64_t count, CopyBuffer& buffer,
                  const std::function<bool(std::uint64_t)>& advance, Sha256* digest = nullptr);

}  // namespace hatchlex
