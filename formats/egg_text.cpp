/*
 * Converts descriptions and file names to the code-page bytes an egg stores, and name fields back
 * to text. Measuring a description runs the full conversion, so length and stored bytes cannot
 * disagree. Finding lost characters relies on a round trip through the code page, one character at
 * a time.
 */
#include "formats/egg_text.h"

#include <algorithm>

#include "formats/ansi_text.h"

namespace hatchlex {

std::string EggDescriptionBytes(std::string_view utf8)
{
    std::string crlf;
    crlf.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        // A lone LF gains a CR before it and a lone CR an LF after it, while an existing pair
        // passes unchanged: "a\nb" grows from 3 to 4 bytes, "a\r\nb" stays at 4.
        if (c == '\n' && (i == 0 || utf8[i - 1] != '\r'))
            crlf.push_back('\r');
        crlf.push_back(c);
        if (c == '\r' && (i + 1 == utf8.size() || utf8[i + 1] != '\n'))
            crlf.push_back('\n');
    }
    return ToAnsi(crlf);
}

std::size_t EggDescriptionLength(std::string_view utf8)
{
    return EggDescriptionBytes(utf8).size();
}

std::vector<std::string> CharactersEggCannotHold(std::string_view utf8)
{
    std::vector<std::string> lost;
    while (!utf8.empty()) {
        const auto lead = static_cast<unsigned char>(utf8.front());
        // Bytes that cannot lead a sequence count as one, so malformed text still advances. E2 82
        // AC is taken as three bytes, but E2 82 at the end as two.
        const std::size_t longest = lead >= 0xF5 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
        std::size_t length = 1;
        while (length < longest && length < utf8.size() && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80)
            ++length;
        const std::string character(utf8.substr(0, length));
        utf8.remove_prefix(length);
        // A character the code page holds comes back from it unchanged.
        if (lead >= 0x80 && FromAnsi(ToAnsi(character)) != character
            && std::find(lost.begin(), lost.end(), character) == lost.end())
            lost.push_back(character);
    }
    return lost;
}

std::array<char, 4> EggNameField(const std::filesystem::path& path)
{
    const std::string bytes = AnsiFileName(path);
    std::array<char, 4> field{};
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), field.size()), field.begin());
    return field;
}

std::string_view EggNameFieldBytes(const std::array<char, 4>& field)
{
    // With no zero among the four bytes, end is field.end() and the view covers all four. It
    // points into field, which must outlive it.
    const auto end = std::find(field.begin(), field.end(), '\0');
    return {field.data(), static_cast<std::size_t>(end - field.begin())};
}

std::string EggNameFieldText(const std::array<char, 4>& field)
{
    return FromAnsi(EggNameFieldBytes(field));
}

}  // namespace hatchlex
