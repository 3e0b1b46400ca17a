#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace hatchlex {

enum class EggOutcome {
    Created,
    CannotCreate,
    CannotOpenMother,
    CannotOpenFather,
    OutputIsInput,
    AlreadyThere,  // and not to be replaced
    Cancelled,
};

struct EggSettings {
    std::filesystem::path output;
    int gender = 0;      // 0 random, 1 male, 2 female; low byte written
    int eggPicture = 0;  // 0 to 16; low byte written
    std::filesystem::path mother;
    std::optional<std::filesystem::path> father;
    std::optional<std::string> description;  // UTF-8
    // When false, an egg already at the output, or one made there meanwhile,
    // is kept and the outcome is AlreadyThere.
    bool replace = true;
};

// The writer calls this with a failing outcome the moment it happens, with
// the system's reason where there is one. Whatever was at the output before
// is untouched then, and no egg is under its name.
using EggReport = std::function<void(EggOutcome, const std::error_code& reason)>;

// Once a new file is in place, the writer tells this what the system would
// not confirm of it.
using WriteNotice = std::function<void(const std::string& text)>;

// The writer tells this how many of the egg's bytes are written, of how
// many; returning false cancels the egg, which then leaves no trace.
using EggProgress = std::function<bool(std::uint64_t written, std::uint64_t total)>;

// What failed while writing, for words in the reader's language: the file,
// the system's reason where it gave one, and where it matters the egg a
// genetics file was copied into or the files already in place.
struct WriteFailure {
    enum class Kind {
        CannotReplace,  // the file at a name cannot be replaced
        CannotCreate,
        CannotWrite,
        CannotPlace,   // the written file cannot take its name
        CannotFinish,  // the egg cannot be made durable
        CannotCopy,    // the genetics file into the egg
        CannotRead,    // the genetics file
        TooLarge,      // the genetics file, for an egg (4 GiB or more)
        Shrank,        // the file read became shorter meanwhile
    };
    Kind kind = Kind::CannotWrite;
    std::filesystem::path file;
    std::error_code reason;
    std::filesystem::path egg;                   // CannotCopy
    std::vector<std::filesystem::path> inPlace;  // CannotPlace
};

// A failure while writing a file. The file that was at its name before is
// untouched and the new one discarded by the time this reaches the caller.
// The text says it in English, as the command line tells it.
class EggWriteError : public std::runtime_error {
public:
    EggWriteError(const std::string& text, WriteFailure failure)
        : std::runtime_error(text), failure_(std::move(failure))
    {
    }
    const WriteFailure& failure() const { return failure_; }

private:
    WriteFailure failure_;
};

// Writes one egg file: into a new file beside the output, made durable, then
// renamed over the output, so the output holds either its old bytes or the
// whole new egg. Every failing outcome is also reported; failures while
// writing raise EggWriteError. Once the egg is in place the outcome is
// Created, and notice is told what the system would not confirm.
EggOutcome WriteEggFile(const EggSettings& settings, const EggReport& report, const EggProgress& progress = {},
                        const WriteNotice& notice = {});

}  // namespace hatchlex
