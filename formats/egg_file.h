#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace hatchlex {

enum class EggOutcome { Created, CannotCreate, CannotOpenMother, CannotOpenFather, OutputIsInput };

struct EggSettings {
    std::filesystem::path output;
    int gender = 0;      // 0 random, 1 male, 2 female; low byte written
    int eggPicture = 0;  // 0 to 16; low byte written
    std::filesystem::path mother;
    std::optional<std::filesystem::path> father;
    std::optional<std::string> description;  // UTF-8
};

// Told of a failing outcome at the moment it happens; for the two CannotOpen
// outcomes the partly written egg is still on disk until it returns.
using EggReport = std::function<void(EggOutcome)>;

// A failure while writing the egg or copying genetics into it. The partial
// egg has been deleted by the time this reaches the caller.
class EggWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes one egg file. Every failing outcome is also reported; failures past
// the creation of the egg raise EggWriteError.
EggOutcome WriteEggFile(const EggSettings& settings, const EggReport& report);

}  // namespace hatchlex
