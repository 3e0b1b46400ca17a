#include "egg_text.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#ifdef _WIN32
#include <windows.h>
#endif

namespace hatchlex {
namespace {

#ifdef _WIN32
constexpr std::u8string_view kSeparators = u8"\\/:";

std::string ToAnsi(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    const int wideLength = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), wideLength);
    // One '?' per character: a character beyond the 16-bit range takes two units.
    std::wstring units;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const bool pair = IS_HIGH_SURROGATE(wide[i]) && i + 1 < wide.size() && IS_LOW_SURROGATE(wide[i + 1]);
        units.push_back(pair ? L'?' : wide[i]);
        i += pair ? 1 : 0;
    }
    // No best-fit: a letter the code page lacks must not turn into a look-alike.
    const bool utf8System = ::GetACP() == CP_UTF8;
    const DWORD flags = utf8System ? 0 : WC_NO_BEST_FIT_CHARS;
    const char* fallback = utf8System ? nullptr : "?";
    const int unitCount = static_cast<int>(units.size());
    const int length = ::WideCharToMultiByte(CP_ACP, flags, units.data(), unitCount, nullptr, 0, fallback, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, flags, units.data(), unitCount, bytes.data(), length, fallback, nullptr);
    return bytes;
}
#else
constexpr std::u8string_view kSeparators = u8"/";

// Windows-1252 bytes 0x80 to 0x9F; the five holes keep the control
// characters Windows maps them to.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char ToWindows1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    const auto found = std::find(kHighControls.begin(), kHighControls.end(), c);
    if (found != kHighControls.end())
        return static_cast<char>(0x80 + (found - kHighControls.begin()));
    return '?';
}

// Decodes one UTF-8 sequence at the front of text; empty for a malformed one.
std::optional<char32_t> DecodeOne(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80 ? 1
        : lead >= 0xF5                       ? 0
        : lead >= 0xF0                       ? 4
        : lead >= 0xE0                       ? 3
        : lead >= 0xC2                       ? 2
                                             : 0;
    if (length == 0) {
        text.remove_prefix(1);
        return std::nullopt;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    // A sequence cut short counts as one bad character, however much of it is there.
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        if ((next & 0xC0) != 0x80) {
            text.remove_prefix(i);
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3F);
    }
    text.remove_prefix(length);
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return c;
}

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
#endif

}  // namespace

std::string EggDescriptionBytes(std::string_view utf8)
{
    std::string crlf;
    crlf.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\n' && (i == 0 || utf8[i - 1] != '\r'))
            crlf.push_back('\r');
        crlf.push_back(c);
        if (c == '\r' && (i + 1 == utf8.size() || utf8[i + 1] != '\n'))
            crlf.push_back('\n');
    }
    return ToAnsi(crlf);
}

std::array<char, 4> EggNameField(const std::filesystem::path& path)
{
    const std::u8string whole = path.u8string();
    const auto cut = whole.find_last_of(kSeparators);
    const std::u8string name = cut == std::u8string::npos ? whole : whole.substr(cut + 1);
    const std::string bytes = ToAnsi(std::string(name.begin(), name.end()));
    std::array<char, 4> field{};
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), field.size()), field.begin());
    return field;
}

}  // namespace hatchlex
