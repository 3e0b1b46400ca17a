#include "cli/console_text.h"

#include <iostream>
#include <streambuf>
#include <string>

#include <windows.h>

namespace hatchlex {
namespace {

// Passes UTF-8 on to a console as UTF-16, a character never split between two writes.
class ConsoleBuffer final : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) {}

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        pending_.append(text, static_cast<std::size_t>(count));
        return WriteWholeCharacters() ? count : 0;
    }

private:
    // How much of pending_ ends on a whole character.
    std::size_t WholeCharacters() const
    {
        for (std::size_t back = 1; back <= 4 && back <= pending_.size(); ++back) {
            const auto byte = static_cast<unsigned char>(pending_[pending_.size() - back]);
            if ((byte & 0xC0) == 0x80)
                continue;  // inside a character
            const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            return length > back ? pending_.size() - back : pending_.size();
        }
        return pending_.size();
    }

    bool WriteWholeCharacters()
    {
        const int bytes = static_cast<int>(WholeCharacters());
        if (bytes == 0)
            return true;
        std::wstring wide(
            static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, pending_.data(), bytes, nullptr, 0)), L'\0');
        ::MultiByteToWideChar(CP_UTF8, 0, pending_.data(), bytes, wide.data(), static_cast<int>(wide.size()));
        pending_.erase(0, static_cast<std::size_t>(bytes));
        DWORD written = 0;
        return wide.empty()
               || ::WriteConsoleW(console_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    }

    HANDLE console_;
    std::string pending_;
};

void UseConsoleFor(std::ostream& stream, DWORD handle)
{
    HANDLE console = ::GetStdHandle(handle);
    DWORD mode = 0;
    if (console == INVALID_HANDLE_VALUE || !::GetConsoleMode(console, &mode))
        return;  // a file or a pipe
    stream.flush();
    // Never deleted: the stream is flushed at exit, after any static is gone.
    stream.rdbuf(new ConsoleBuffer(console));
}

}  // namespace

void WriteConsolesAsText()
{
    UseConsoleFor(std::cout, STD_OUTPUT_HANDLE);
    UseConsoleFor(std::cerr, STD_ERROR_HANDLE);
}

}  // namespace hatchlex
