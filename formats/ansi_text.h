#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace hatchlex {

// UTF-8 text in the code page the game reads: the system's ANSI code page on
// Windows, Windows-1252 elsewhere. Each character the code page lacks, and
// each malformed sequence, becomes one '?'.
std::string ToAnsi(std::string_view utf8);

// Bytes in that code page as UTF-8 text.
std::string FromAnsi(std::string_view bytes);

// The name part of a path (the folder never counts) in that code page.
std::string AnsiFileName(const std::filesystem::path& path);

}  // namespace hatchlex
