#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The egg format as read, apart from any file: what reads eggs inside other
// programs (Explorer) takes this alone.
namespace hatchlex {

// Where one genetics file lies inside an egg.
struct GeneticsBlock {
    std::uint64_t offset = 0;
    std::uint32_t size = 0;
};

// Something an egg holds that the window never writes but the game may
// still take: what, and the number concerned (a gender, a picture, the
// description's bytes) where there is one.
struct EggWarning {
    enum class Kind {
        UnknownGender,
        UnknownPicture,
        ReservedNotZero,
        LongDescription,
        MotherNotGenetics,
        FatherNotGenetics,
        FatherUnnamed,
    };
    Kind kind;
    std::uint64_t value = 0;
    bool operator==(const EggWarning&) const = default;
};

// The warning in English words, as the command line and scripts read it.
std::string EggWarningText(const EggWarning& warning);

// What an egg holds, as it stores it. The genetics stay in the file.
struct EggContents {
    std::uint64_t fileSize = 0;
    int gender = 0;      // 0 random, 1 male, 2 female
    int eggPicture = 0;  // 0 to 16
    std::array<char, 8> reserved{};
    std::array<char, 4> motherName{};
    std::array<char, 4> fatherName{};
    std::string description;  // in the code page the game reads, line breaks CR LF
    GeneticsBlock mother;
    std::optional<GeneticsBlock> father;
    // What the window never writes but the game may still take.
    std::vector<EggWarning> warnings;
};

// Why an egg cannot be read, with the number concerned where there is one,
// for words in the reader's language.
struct EggDamage {
    enum class Kind {
        Unreadable,          // reason says why
        NotEgg,              // it does not start with "eggf"
        HeadCutShort,        // value: the file's size
        DescriptionPastEnd,  // value: the description's size
        DescriptionTooLong,  // value: the description's size
        NoMotherSize,        // it ends before the mother's size
        MotherPastEnd,       // value: the mother's size
        FatherNotHeld,       // it names a father but holds none
        FatherSizeCutShort,  // it ends inside the father's size
        FatherPastEnd,       // value: the father's size
        BytesAfterMother,    // value: how many belong to no field
        BytesAfterFather,    // value: the same
    };
    Kind kind = Kind::Unreadable;
    std::uint64_t value = 0;
    std::error_code reason;
};

// The egg cannot be read, or is malformed; the text says which and where in
// English, as the command line tells it.
class EggReadError : public std::runtime_error {
public:
    EggReadError(const std::string& text, const EggDamage& damage) : std::runtime_error(text), damage_(damage) {}
    const EggDamage& damage() const { return damage_; }

private:
    EggDamage damage_;
};

// Reads at most into.size() bytes from offset on, fewer only at the end;
// throws std::system_error where it cannot.
using EggBytesAt = std::function<std::size_t(std::uint64_t offset, std::span<std::byte> into)>;

// Who an egg is in its error texts, made only when an error is raised.
struct EggName {
    std::string (*quoted)(const void* egg);
    const void* egg;
};

// Reads an egg's head and finds its genetics without reading them: first are
// its first bytes, up to all of it, size its whole size, and more reads what
// lies past first (none where first is all of it). Malformed eggs raise
// EggReadError.
EggContents ParseEgg(std::string_view first, std::uint64_t size, const EggBytesAt* more, EggName name);

// The same for an egg held by another program, as a stream the shell hands
// over. Its errors name no file.
EggContents ReadEggBytes(std::string_view first, std::uint64_t size, const EggBytesAt& more);

}  // namespace hatchlex
