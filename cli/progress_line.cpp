#include "cli/progress_line.h"

#include <algorithm>
#include <iostream>
#include <string_view>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#include "cli/commands.h"
#include "cli/utf8_text.h"

namespace hatchlex {
namespace {

constexpr std::size_t kFree = 3;  // columns the line leaves at the terminal's end

// How many columns the terminal err writes to has; 0 when it is none or cannot tell.
std::size_t TerminalWidth(const std::ostream& err)
{
    if (!ProgressLine::IsTerminal(err))
        return 0;
#ifdef _WIN32
    CONSOLE_SCREEN_BUFFER_INFO console{};
    if (!::GetConsoleScreenBufferInfo(::GetStdHandle(STD_ERROR_HANDLE), &console))
        return 0;
    return static_cast<std::size_t>(console.srWindow.Right - console.srWindow.Left + 1);
#else
    winsize size{};
    return ::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
#endif
}

// The line in at most columns (none: as long as it is). Its start is cut
// rather than how far the work is, and the end of a file's name stays.
std::string Fitted(std::string_view doing, const std::string& percent, std::size_t columns)
{
    const std::string start = std::string(kProgramName) + ": " + std::string(doing);
    const std::string end = ": " + percent + " %";
    if (columns == 0 || TerminalColumns(start + end) <= columns)
        return start + end;
    constexpr std::string_view kCut = "...";
    const std::size_t kept = kCut.size() + TerminalColumns(end);
    if (kept >= columns)
        return std::string(FittingEnd(start + end, columns));
    return std::string(kCut) + std::string(FittingEnd(start, columns - kept)) + end;
}

}  // namespace

ProgressLine* ProgressLine::shown_ = nullptr;

ProgressLine::ProgressLine(std::ostream& err, bool wanted, std::string doing)
    : err_(err), wanted_(wanted), doing_(TerminalText(doing))
{
}

ProgressLine::~ProgressLine()
{
    Clear();
}

void ProgressLine::Show(std::uint64_t done, std::uint64_t total)
{
    if (!wanted_ || total == 0 || std::chrono::steady_clock::now() - start_ < std::chrono::seconds(1))
        return;
    const int percent = static_cast<int>(done * 100 / total);
    if (percent == shownPercent_)
        return;
    shownPercent_ = percent;
    // A terminal wraps at its last column, and echoes Ctrl+C as "^C" after
    // the line: both stay free, so that a carriage return reaches its start.
    const std::size_t width = TerminalWidth(err_);
    const std::string line = Fitted(doing_, std::to_string(percent), width > kFree ? width - kFree : 0);
    const std::size_t columns = TerminalColumns(line);
    // What is left of a longer line before is blanked.
    err_ << '\r' << line << std::string(shownColumns_ > columns ? shownColumns_ - columns : 0, ' ') << std::flush;
    shownColumns_ = std::max(shownColumns_, columns);
    shown_ = this;
}

void ProgressLine::Clear()
{
    if (shown_ != this)
        return;
    // The whole row, where the terminal may have echoed a ^C after the line.
    const std::size_t width = TerminalWidth(err_);
    err_ << '\r' << std::string(width > kFree ? width - 1 : shownColumns_, ' ') << '\r' << std::flush;
    shownColumns_ = 0;
    shownPercent_ = -1;
    shown_ = nullptr;
}

void ProgressLine::ClearShown(std::ostream& err)
{
    if (shown_ && &shown_->err_ == &err)
        shown_->Clear();
}

bool ProgressLine::IsTerminal(const std::ostream& err)
{
#ifdef _WIN32
    return &err == &std::cerr && _isatty(_fileno(stderr));
#else
    return &err == &std::cerr && isatty(STDERR_FILENO);
#endif
}

}  // namespace hatchlex
