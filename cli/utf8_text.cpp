#include "cli/utf8_text.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <vector>
#ifndef _WIN32
#include <wchar.h>
#endif

namespace hatchlex {
namespace {

std::string Escaped(const char* format, unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The columns one character takes on a terminal of the current locale.
std::size_t CharacterColumns(std::string_view character)
{
#ifdef _WIN32
    // Windows has no wcwidth: what is not ASCII is counted as wide as a letter can be.
    return character.size() == 1 ? 1 : 2;
#else
    std::mbstate_t state{};
    wchar_t wide = 0;
    if (std::mbrtowc(&wide, character.data(), character.size(), &state) == character.size()) {
        if (const int width = ::wcwidth(wide); width >= 0)
            return static_cast<std::size_t>(width);
    }
    // A character the locale does not read, whose bytes its terminal may show
    // one by one, or one whose width the C library cannot tell.
    return std::max<std::size_t>(character.size(), 2);
#endif
}

}  // namespace

std::size_t Utf8CharacterLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;
    // The range the second byte may take rules out overlong forms, surrogates
    // and code points past U+10FFFF.
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 a second byte below 0xA0 would spell a code point under U+0800, which fits in
        // two bytes.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        // 0xED 0xA0 would begin U+D800, the first surrogate.
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        // 0xF4 0x8F 0xBF 0xBF is U+10FFFF, the last code point.
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size is tested first, so byte(1) is never read past the end of a character cut short.
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

std::string TerminalText(std::string_view text)
{
    std::string shown;
    AppendTerminalText(shown, text);
    return shown;
}

bool IsPrintableAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

void AppendTerminalText(std::string& shown, std::string_view text)
{
    if (IsPrintableAscii(text)) {
        shown.append(text);
        return;
    }
    while (!text.empty()) {
        const std::size_t length = Utf8CharacterLength(text);
        const auto lead = static_cast<unsigned char>(text[0]);
        if (length == 0 || (length == 1 && (lead < 0x20 || lead == 0x7F))) {
            // Escapes a single byte and tries again at the next, so one bad byte does not swallow
            // good text after it.
            shown += Escaped("\\x%02X", lead);
            text.remove_prefix(1);
            continue;
        }
        const auto second = length == 2 ? static_cast<unsigned char>(text[1]) : 0u;
        // After 0xC2 the code point equals the second byte: 0xC2 0x9B is 0x80 + 0x1B, or U+009B,
        // so second is printed as it is.
        if (lead == 0xC2 && second < 0xA0)  // U+0080 to U+009F, the C1 controls
            shown += Escaped("\\u%04X", second);
        else
            shown.append(text.substr(0, length));
        text.remove_prefix(length);
    }
}

std::size_t TerminalColumns(std::string_view shown)
{
    std::size_t columns = 0;
    while (!shown.empty()) {
        const std::size_t length = std::max<std::size_t>(Utf8CharacterLength(shown), 1);
        columns += CharacterColumns(shown.substr(0, length));
        shown.remove_prefix(std::min(length, shown.size()));
    }
    return columns;
}

std::string_view FittingEnd(std::string_view shown, std::size_t columns)
{
    std::vector<std::size_t> starts;  // of each character
    for (std::size_t i = 0; i < shown.size(); i += std::max<std::size_t>(Utf8CharacterLength(shown.substr(i)), 1))
        starts.push_back(i);
    std::size_t start = shown.size(), taken = 0;
    for (auto character = starts.rbegin(); character != starts.rend(); ++character) {
        taken += CharacterColumns(shown.substr(*character, start - *character));
        if (taken > columns)
            break;
        start = *character;
    }
    // A combining mark whose letter did not fit goes with it.
    while (start < shown.size()) {
        const std::size_t length = std::max<std::size_t>(Utf8CharacterLength(shown.substr(start)), 1);
        if (CharacterColumns(shown.substr(start, length)) > 0)
            break;
        start += length;
    }
    return shown.substr(start);
}

}  // namespace hatchlex
