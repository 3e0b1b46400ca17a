#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace hatchlex {

// How far a long make or unpack is, on one line of standard error that
// rewrites itself, when that is a terminal and the user did not ask for
// quiet; it appears only once the work has taken a second, and is cleared
// when the work is done, so a short command prints nothing of it. It is never
// wider than the terminal, so that a carriage return always reaches its start.
class ProgressLine {
public:
    ProgressLine(std::ostream& err, bool wanted, std::string doing);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Show(std::uint64_t done, std::uint64_t total);

    // Whether err is the program's standard error and that is a terminal.
    static bool IsTerminal(const std::ostream& err);
    // Clears the line shown on err, if one is, so that what is written next
    // starts a line of its own; the next Show draws it again.
    static void ClearShown(std::ostream& err);

private:
    void Clear();

    std::ostream& err_;
    bool wanted_;
    std::string doing_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    int shownPercent_ = -1;
    std::size_t shownColumns_ = 0;  // of the line shown now, which a clear blanks
    static ProgressLine* shown_;    // the one whose line is shown
};

}  // namespace hatchlex
