/*
 * Converts between UTF-8 and Windows-1252 with its own table, without asking the system. ToAnsi
 * takes one sequence at a time off the front of its view and writes exactly one byte for it, while
 * FromAnsi widens each byte to a character and encodes that.
 */
#include "formats/ansi_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace hatchlex {
namespace {

// The characters of the Windows-1252 bytes 0x80 to 0x9F; the five holes keep
// the control characters Windows maps them to.
constexpr std::array<char16_t, 32> kWindows1252From0x80To0x9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Outside 0x80 to 0x9F the byte equals the character; inside, the table's index gives it: 0x20AC
// stands at 0 and becomes 0x80, 0x0178 at 31 and becomes 0x9F.
char ToWindows1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    const auto& table = kWindows1252From0x80To0x9F;
    const auto found = std::find(table.begin(), table.end(), c);
    if (found != table.end())
        return static_cast<char>(0x80 + (found - table.begin()));
    return '?';
}

void AppendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        // Three bytes are enough, as no table entry exceeds 0xFFFF: 0x20AC becomes E2 82 AC.
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at the front of text; empty for a malformed one.
std::optional<char32_t> DecodeOne(std::string_view& text)
{
    // The view must not be empty here; ToAnsi's loop sees to that.
    const auto lead = static_cast<unsigned char>(text.front());
    // C0 and C1 could only begin overlong forms, and F5 upwards only values past 0x10FFFF.
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF5 ? 0
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC2 ? 2
                                              : 0;
    if (length == 0) {
        text.remove_prefix(1);
        return std::nullopt;
    }
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    // A sequence cut short counts as one bad character, however much of it is there.
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        if ((next & 0xC0) != 0x80) {
            // The byte that broke the sequence stays for the next call, so E2 82 41 gives '?' and
            // then 'A'.
            text.remove_prefix(i);
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3F);
    }
    text.remove_prefix(length);
    // By now the whole sequence is removed, so an overlong form or an encoded surrogate costs one
    // '?', not one per byte.
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return c;
}

}  // namespace

std::string ToAnsi(std::string_view utf8)
{
    std::string bytes;
    bytes.reserve(utf8.size());
    while (!utf8.empty()) {
        const auto c = DecodeOne(utf8);
        bytes.push_back(c ? ToWindows1252(*c) : '?');
    }
    return bytes;
}

std::string FromAnsi(std::string_view bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return std::string(bytes);  // the same in both
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        AppendUtf8(text, b >= 0x80 && b < 0xA0 ? kWindows1252From0x80To0x9F[b - 0x80] : char32_t{b});
    }
    return text;
}

std::string AnsiFileName(const std::filesystem::path& path)
{
    const std::string& whole = path.native();
    const auto cut = whole.find_last_of('/');
    // A path ending in a slash gives an empty name.
    return ToAnsi(cut == std::string::npos ? whole : whole.substr(cut + 1));
}

}  // namespace hatchlex
