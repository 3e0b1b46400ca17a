#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hatchlex {

// Texts go into eggs in the code page the game reads: the system's ANSI code
// page on Windows, Windows-1252 elsewhere. A character the code page lacks
// becomes '?'.

// The description as the egg stores it: line breaks as CR LF.
std::string EggDescriptionBytes(std::string_view utf8);

// How many bytes the description takes in the egg: what its length limit counts.
std::size_t EggDescriptionLength(std::string_view utf8);

// Each character of the text that the egg can only store as '?', once, in
// the order they first appear (a '?' typed as such is kept).
std::vector<std::string> CharactersEggCannotHold(std::string_view utf8);

// The first four bytes of the file's name (the folder never contributes),
// zero-filled when the name is shorter.
std::array<char, 4> EggNameField(const std::filesystem::path& path);

// A name field's bytes before the first zero, in the game's code page.
std::string_view EggNameFieldBytes(const std::array<char, 4>& field);
// Those bytes as text.
std::string EggNameFieldText(const std::array<char, 4>& field);

}  // namespace hatchlex
