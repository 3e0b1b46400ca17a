#include "cli/progress_line.h"

#include "cli/utf8_text.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <utility>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace hatchlex {

ProgressLine::ProgressLine(std::ostream& err, bool wanted, std::string doing)
    : err_(err), wanted_(wanted), doing_(std::move(doing))
{
}

ProgressLine::~ProgressLine()
{
    if (shownColumns_ > 0)
        err_ << '\r' << std::string(shownColumns_, ' ') << '\r' << std::flush;
}

void ProgressLine::Show(std::uint64_t done, std::uint64_t total)
{
    if (!wanted_ || total == 0 || std::chrono::steady_clock::now() - start_ < std::chrono::seconds(1))
        return;
    const int percent = static_cast<int>(done * 100 / total);
    if (percent == shownPercent_)
        return;
    shownPercent_ = percent;
    const std::string line = "hatchlex-egg: " + TerminalText(doing_) + ": " + std::to_string(percent) + " %";
    shownColumns_ = std::max(shownColumns_, TerminalColumns(line));
    err_ << '\r' << line << std::flush;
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
