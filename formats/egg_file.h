#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "formats/words.h"

namespace hatchlex {

enum class EggOutcome {
    Created,
    CannotLookUp,  // the output's name, with the system's reason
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

// What a write that succeeded could not do to a file, with its words: %1
// the file, %2 the system's reason.
#define HATCHLEX_FILE_NOTICE_KINDS(KIND)                                                            \
    KIND(Unconfirmed, HATCHLEX_WORDS("WriteFailures",                                               \
                                     "The file \"%1\" is in place, but the system did not confirm " \
                                     "that it is safely on disk: %2"))                              \
    KIND(NotRemoved, HATCHLEX_WORDS("WriteFailures", "The file \"%1\" could not be removed: %2"))
struct FileNotice {
#define HATCHLEX_ENUMERATOR(name, words) name,
    enum class Kind { HATCHLEX_FILE_NOTICE_KINDS(HATCHLEX_ENUMERATOR) };
#undef HATCHLEX_ENUMERATOR
    Kind kind;
    std::filesystem::path file;
    std::error_code reason;
};
#define HATCHLEX_NOTICE_KIND(name, words) FileNotice::Kind::name,
#define HATCHLEX_NOTICE_WORDS(name, words) words,
inline constexpr std::array kFileNoticeKinds{HATCHLEX_FILE_NOTICE_KINDS(HATCHLEX_NOTICE_KIND)};
inline constexpr std::array kFileNoticeWords{HATCHLEX_FILE_NOTICE_KINDS(HATCHLEX_NOTICE_WORDS)};
#undef HATCHLEX_NOTICE_KIND
#undef HATCHLEX_NOTICE_WORDS

inline const Words& WordsOf(FileNotice::Kind kind)
{
    return kFileNoticeWords[static_cast<std::size_t>(kind)];
}

// Once a new file is in place, the writer tells this what it could not do.
using WriteNotice = std::function<void(const FileNotice& notice)>;

// The writer tells this how many of the egg's bytes are written, of how
// many; returning false cancels the egg, which then leaves no trace.
using EggProgress = std::function<bool(std::uint64_t written, std::uint64_t total)>;

// What fills a write failure's words, in order: the file; the file and the
// system's reason; the file, the egg it was copied into and the reason; the
// file and the reason, followed by the files already in place, each in its
// own words (kAlreadyInPlaceWords).
enum class FailureArguments { File, FileAndReason, FileEggAndReason, FileReasonAndInPlace };

// Every kind of failure while writing, with its words, listed here alone.
#define HATCHLEX_WRITE_FAILURE_KINDS(KIND)                                                                          \
    /* the name cannot be looked up (a loop of links, a name too long) */                                           \
    KIND(CannotLookUp, FileAndReason, HATCHLEX_WORDS("WriteFailures", "Unable to look up the file \"%1\": %2"))     \
    /* the file at a name cannot be replaced */                                                                     \
    KIND(CannotReplace, FileAndReason, HATCHLEX_WORDS("WriteFailures", "The file \"%1\" cannot be replaced: %2"))   \
    /* the file of an earlier egg */                                                                                \
    KIND(CannotRemove, FileAndReason,                                                                               \
         HATCHLEX_WORDS("WriteFailures", "Unable to remove the file \"%1\" of an earlier egg: %2"))                 \
    KIND(CannotCreate, FileAndReason, HATCHLEX_WORDS("WriteFailures", "Unable to create the file \"%1\": %2"))      \
    KIND(CannotWrite, FileAndReason, HATCHLEX_WORDS("WriteFailures", "Unable to write the file \"%1\": %2"))        \
    /* the written file cannot take its name */                                                                     \
    KIND(CannotPlace, FileReasonAndInPlace,                                                                         \
         HATCHLEX_WORDS("WriteFailures", "Unable to put the file \"%1\" in place: %2"))                             \
    /* the egg cannot be made durable */                                                                            \
    KIND(CannotFinish, FileAndReason, HATCHLEX_WORDS("WriteFailures", "Unable to finish the egg file \"%1\": %2"))  \
    /* the genetics file into the egg */                                                                            \
    KIND(CannotCopy, FileEggAndReason,                                                                              \
         HATCHLEX_WORDS("WriteFailures", "Unable to copy the genetics file \"%1\" into the egg file \"%2\": %3"))   \
    KIND(CannotRead, FileAndReason, HATCHLEX_WORDS("WriteFailures", "Unable to read the genetics file \"%1\": %2")) \
    /* the genetics file, for an egg (4 GiB or more) */                                                             \
    KIND(TooLarge, File,                                                                                            \
         HATCHLEX_WORDS("WriteFailures", "The genetics file \"%1\" is too large for an egg (4 GiB or more)"))       \
    /* the file read became shorter meanwhile */                                                                    \
    KIND(Shrank, File, HATCHLEX_WORDS("WriteFailures", "The file \"%1\" became shorter while it was read"))
inline constexpr Words kAlreadyInPlaceWords = HATCHLEX_WORDS("WriteFailures", "; \"%1\" is already in place");

// What failed while writing, for words in the reader's language: the file,
// the system's reason where it gave one, and where it matters the egg a
// genetics file was copied into or the files already in place.
struct WriteFailure {
#define HATCHLEX_ENUMERATOR(name, arguments, words) name,
    enum class Kind { HATCHLEX_WRITE_FAILURE_KINDS(HATCHLEX_ENUMERATOR) };
#undef HATCHLEX_ENUMERATOR
    Kind kind = Kind::CannotWrite;
    std::filesystem::path file;
    std::error_code reason;
    std::filesystem::path egg;                   // CannotCopy
    std::vector<std::filesystem::path> inPlace;  // CannotPlace
};

// A failure kind's name, as scripts know it, and its words.
struct FailureWords {
    std::string_view name;
    FailureArguments arguments;
    Words words;
};
#define HATCHLEX_FAILURE_WORDS(name, arguments, words) FailureWords{#name, FailureArguments::arguments, words},
inline constexpr std::array kWriteFailureWords{HATCHLEX_WRITE_FAILURE_KINDS(HATCHLEX_FAILURE_WORDS)};
#undef HATCHLEX_FAILURE_WORDS
#define HATCHLEX_FAILURE_KIND(name, arguments, words) WriteFailure::Kind::name,
inline constexpr std::array kWriteFailureKinds{HATCHLEX_WRITE_FAILURE_KINDS(HATCHLEX_FAILURE_KIND)};
#undef HATCHLEX_FAILURE_KIND

inline const FailureWords& WordsOf(WriteFailure::Kind kind)
{
    return kWriteFailureWords[static_cast<std::size_t>(kind)];
}

// A failure while writing a file. The file that was at its name before is
// untouched and the new one discarded by the time this reaches the caller.
// what() is the kind's name: the words are the caller's (WordsOf).
class EggWriteError : public std::exception {
public:
    explicit EggWriteError(WriteFailure failure) : failure_(std::move(failure)) {}
    const WriteFailure& failure() const { return failure_; }
    const char* what() const noexcept override { return WordsOf(failure_.kind).name.data(); }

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
