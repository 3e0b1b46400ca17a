#pragma once

#include <string>
#include <string_view>

namespace hatchlex {

// UTF-8 text in the code page the game reads: the system's ANSI code page on
// Windows, Windows-1252 elsewhere. Each character the code page lacks, and
// each malformed sequence, becomes one '?'.
std::string ToAnsi(std::string_view utf8);

// What ends the folder part of a path on this system.
extern const std::u8string_view kPathSeparators;

}  // namespace hatchlex
