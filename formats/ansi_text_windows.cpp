#include "formats/ansi_text.h"

#include <windows.h>

namespace hatchlex {

namespace {

std::string WideToAnsi(std::wstring_view wide)
{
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

std::wstring ToWide(UINT codePage, std::string_view bytes)
{
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    const int length = ::MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), length);
    return wide;
}

}  // namespace

std::string ToAnsi(std::string_view utf8)
{
    return WideToAnsi(ToWide(CP_UTF8, utf8));
}

std::string FromAnsi(std::string_view bytes)
{
    const std::wstring wide = ToWide(CP_ACP, bytes);
    const int wideLength = static_cast<int>(wide.size());
    if (wideLength == 0)
        return {};
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, text.data(), length, nullptr, nullptr);
    return text;
}

// Taken from the wide name as the system holds it, so a name that is not
// valid UTF-16 (an unpaired surrogate, which NTFS allows) still converts.
std::string AnsiFileName(const std::filesystem::path& path)
{
    const std::wstring& whole = path.native();
    const auto cut = whole.find_last_of(L"\\/:");
    return WideToAnsi(cut == std::wstring::npos ? std::wstring_view(whole) : std::wstring_view(whole).substr(cut + 1));
}

}  // namespace hatchlex
