// Reads a running program's window as a player sees it, for the tests that
// walk through the installer's pages:
//   window_texts.exe TITLE           the shown window whose title holds
//                                    TITLE: each shown control's id and text,
//                                    one a line in UTF-8, line ends as spaces
//   window_texts.exe TITLE press ID  presses its button of that id
// Exits 1 where no such window is shown.
#include <cstdio>
#include <cwchar>
#include <string>

#include <windows.h>

namespace {

std::string Utf8(const std::wstring& text)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();
    return utf8;
}

// Asked of the control itself: GetWindowText reads no control of another process.
std::wstring Text(HWND window)
{
    std::wstring text(static_cast<std::size_t>(::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    std::wstring flat;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
            continue;
        flat += text[i] == L'\r' || text[i] == L'\n' ? L' ' : text[i];
    }
    return flat;
}

struct Search {
    const wchar_t* title;
    HWND found;
};

BOOL CALLBACK FindShown(HWND window, LPARAM search)
{
    auto& wanted = *reinterpret_cast<Search*>(search);
    const std::wstring title = Text(window);
    if (::IsWindowVisible(window) && title.find(wanted.title) != std::wstring::npos) {
        wanted.found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK PrintShown(HWND control, LPARAM)
{
    if (::IsWindowVisible(control))
        std::printf("%d\t%s\n", ::GetDlgCtrlID(control), Utf8(Text(control)).c_str());
    return TRUE;
}

BOOL CALLBACK Press(HWND control, LPARAM id)
{
    if (::GetDlgCtrlID(control) != static_cast<int>(id))
        return TRUE;
    ::SendMessageW(control, BM_CLICK, 0, 0);
    return FALSE;
}

}  // namespace

int wmain(int count, wchar_t** arguments)
{
    if (count < 2)
        return 2;
    Search search{arguments[1], nullptr};
    ::EnumWindows(FindShown, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return 1;
    if (count == 4 && std::wcscmp(arguments[2], L"press") == 0) {
        ::EnumChildWindows(search.found, Press, std::wcstol(arguments[3], nullptr, 10));
        return 0;
    }
    std::printf("0\t%s\n", Utf8(Text(search.found)).c_str());
    ::EnumChildWindows(search.found, PrintShown, 0);
    return 0;
}
