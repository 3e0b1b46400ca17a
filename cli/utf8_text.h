#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hatchlex {

// The length of the well-formed UTF-8 character that text starts with; 0
// when it starts with a byte that begins none (or text is empty).
std::size_t Utf8CharacterLength(std::string_view text);

// Text as a terminal may be given it: control characters and bytes that are
// not UTF-8 are shown escaped ("\x1B", "\u009B", "\xE9"), so nothing read
// from a file or a name can move the cursor, retitle or clear the terminal.
std::string TerminalText(std::string_view text);
// Whether text is printable ASCII only, which every code page, UTF-8 and
// a terminal take as it is.
bool IsPrintableAscii(std::string_view text);
// The same, added to the end of shown.
void AppendTerminalText(std::string& shown, std::string_view text);
// How many of a terminal's columns shown (as TerminalText gives it) takes,
// as the C library measures its characters in the current locale (its
// LC_CTYPE); a character it cannot measure counts as wide as it may be.
std::size_t TerminalColumns(std::string_view shown);
// The longest end of shown, in whole characters, that takes at most
// columns; it starts with no combining mark.
std::string_view FittingEnd(std::string_view shown, std::size_t columns);

}  // namespace hatchlex
