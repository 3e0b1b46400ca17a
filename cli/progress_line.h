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
// when the work is done, so a short command prints nothing of it.
class ProgressLine {
public:
    ProgressLine(std::ostream& err, bool wanted, std::string doing);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Show(std::uint64_t done, std::uint64_t total);

    // Whether err is the program's standard error and that is a terminal.
    static bool IsTerminal(const std::ostream& err);

private:
    std::ostream& err_;
    bool wanted_;
    std::string doing_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    int shownPercent_ = -1;
    std::size_t shownColumns_ = 0;  // of the longest line shown, which the end clears
};

}  // namespace hatchlex
