#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace hatchlex {

enum class EggOutcome { Created, CannotCreate, CannotOpenMother, CannotOpenFather, OutputIsInput, Cancelled };

struct EggSettings {
    std::filesystem::path output;
    int gender = 0;      // 0 random, 1 male, 2 female; low byte written
    int eggPicture = 0;  // 0 to 16; low byte written
    std::filesystem::path mother;
    std::optional<std::filesystem::path> father;
    std::optional<std::string> description;  // UTF-8
};

// Told of a failing outcome at the moment it happens. Whatever was at the
// output before is untouched meanwhile, and no egg is under its name.
using EggReport = std::function<void(EggOutcome)>;

// Told how many of the egg's bytes are written, of how many; returning false
// cancels the egg, which then leaves no trace.
using EggProgress = std::function<bool(std::uint64_t written, std::uint64_t total)>;

// A failure while writing the egg or copying genetics into it. The file that
// was at the output before is untouched and the new egg discarded by the time
// this reaches the caller.
class EggWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes one egg file: into a new file beside the output, made durable, then
// renamed over the output, so the output holds either its old bytes or the
// whole new egg. Every failing outcome is also reported; failures while
// writing raise EggWriteError.
EggOutcome WriteEggFile(const EggSettings& settings, const EggReport& report, const EggProgress& progress = {});

}  // namespace hatchlex
