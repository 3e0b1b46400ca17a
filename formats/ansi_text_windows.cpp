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

}  // namespace

std::string ToAnsi(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    const int wideLength = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), wideLength);
    return WideToAnsi(wide);
}

std::string FromAnsi(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    const int wideLength = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, wide.data(), wideLength);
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
