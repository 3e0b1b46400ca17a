#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "formats/words.h"

// The egg format as read, apart from any file: what reads eggs inside other
// programs (Explorer) takes this alone.
namespace hatchlex {

// Where one genetics file lies inside an egg.
struct GeneticsBlock {
    std::uint64_t offset = 0;
    std::uint32_t size = 0;
    bool operator==(const GeneticsBlock&) const = default;
};

// What fills a kind's words, %1 and %2 in order: nothing, the number it
// concerns, that number as a size, that size and the description's limit,
// or the system's reason.
enum class KindArguments { None, Number, Size, SizeAndLimit, Reason };

// A kind's name, as the page and scripts know it, and its words.
struct KindWords {
    std::string_view name;
    KindArguments arguments;
    Words words;
};

// Every kind of warning, listed here alone with its words: the enum, the
// list of kinds and their words come from it, and the windows, the command
// line and the page word each kind from there.
#define HATCHLEX_EGG_WARNING_KINDS(KIND)                                                                             \
    KIND(UnknownGender, Number,                                                                                      \
         HATCHLEX_WORDS("hatchlex::EggViewer", "Gender %1 is none of random (0), male (1), female (2)."))            \
    KIND(UnknownPicture, Number, HATCHLEX_WORDS("hatchlex::EggViewer", "Egg picture %1 is past the last one (16).")) \
    KIND(ReservedNotZero, None,                                                                                      \
         HATCHLEX_WORDS("hatchlex::EggViewer", "Bytes 6 to 13, which eggs keep empty, are not empty."))              \
    KIND(LongDescription, SizeAndLimit,                                                                              \
         HATCHLEX_WORDS("hatchlex::EggViewer", "The description of %1 is longer than the window writes (%2)."))      \
    KIND(MotherNotGenetics, None,                                                                                    \
         HATCHLEX_WORDS("hatchlex::EggViewer", "The mother's genetics do not start with \"dna2\"."))                 \
    KIND(FatherNotGenetics, None,                                                                                    \
         HATCHLEX_WORDS("hatchlex::EggViewer", "The father's genetics do not start with \"dna2\"."))                 \
    KIND(FatherUnnamed, None,                                                                                        \
         HATCHLEX_WORDS("hatchlex::EggViewer", "The father's name is empty, so the game may not see the father."))
#define HATCHLEX_ENUMERATOR(name, arguments, words) name,

// Something an egg holds that the window never writes but the game may
// still take: what, and the number concerned (a gender, a picture, the
// description's bytes) where there is one.
struct EggWarning {
    enum class Kind { HATCHLEX_EGG_WARNING_KINDS(HATCHLEX_ENUMERATOR) };
    Kind kind;
    std::uint64_t value = 0;
    bool operator==(const EggWarning&) const = default;
};

// The words of a genetics file's size (%1) and the start of its name (%2),
// the mother's and the father's: some languages say "its" of each apart.
inline constexpr std::array<Words, 2> kGeneticsWords = {
    HATCHLEX_WORDS3("hatchlex::EggViewer", "%1; its file's name begins \"%2\"", "mother"),
    HATCHLEX_WORDS3("hatchlex::EggViewer", "%1; its file's name begins \"%2\"", "father"),
};

// The viewer's words over an egg's warnings: an egg with none, and the line
// before the warnings of one that has some.
inline constexpr std::array<Words, 2> kFindingsWords = {
    HATCHLEX_WORDS("hatchlex::EggViewer", "The egg is whole, as Hatchlex makes eggs."),
    HATCHLEX_WORDS("hatchlex::EggViewer",
                   "The egg can be read, but it is not as Hatchlex makes eggs; the game may still take it:"),
};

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
    bool operator==(const EggContents&) const = default;
};

// Every kind of damage, listed here alone with its words, as the warnings
// are. The number each concerns: HeadCutShort the file's size;
// DescriptionPastEnd and DescriptionTooLong the description's; MotherPastEnd
// and FatherPastEnd the genetics'; BytesAfterMother and BytesAfterFather how
// many belong to no field. Unreadable has the system's reason; Changed
// is a file that changed while it was read.
#define HATCHLEX_EGG_DAMAGE_KINDS(KIND)                                                                               \
    KIND(Unreadable, Reason, HATCHLEX_WORDS("hatchlex::EggViewer", "The egg cannot be read: %1"))                     \
    KIND(Changed, None,                                                                                               \
         HATCHLEX_WORDS("hatchlex::EggViewer", "The egg cannot be read: it changed while it was read."))              \
    KIND(NotEgg, None,                                                                                                \
         HATCHLEX_WORDS("hatchlex::EggViewer", "It is not a Vivlings 2 egg: it does not start with \"eggf\"."))       \
    KIND(HeadCutShort, Size,                                                                                          \
         HATCHLEX_WORDS("hatchlex::EggViewer",                                                                        \
                        "The egg is damaged: its head is cut short; the file has %1, an egg's head takes 26 bytes.")) \
    KIND(DescriptionPastEnd, Size,                                                                                    \
         HATCHLEX_WORDS("hatchlex::EggViewer",                                                                        \
                        "The egg is damaged: its description of %1 runs past the end of the file."))                  \
    KIND(DescriptionTooLong, Size,                                                                                    \
         HATCHLEX_WORDS("hatchlex::EggViewer",                                                                        \
                        "The egg is damaged: its description of %1 is longer than any egg's (1 MiB at most)."))       \
    KIND(NoMotherSize, None,                                                                                          \
         HATCHLEX_WORDS("hatchlex::EggViewer",                                                                        \
                        "The egg is damaged: it ends before the size of the mother's genetics."))                     \
    KIND(MotherPastEnd, Size,                                                                                         \
         HATCHLEX_WORDS("hatchlex::EggViewer",                                                                        \
                        "The egg is damaged: the mother's genetics of %1 run past the end of the file."))             \
    KIND(FatherNotHeld, None,                                                                                         \
         HATCHLEX_WORDS("hatchlex::EggViewer",                                                                        \
                        "The egg is damaged: it names a father but holds no father's genetics."))                     \
    KIND(FatherSizeCutShort, None,                                                                                    \
         HATCHLEX_WORDS("hatchlex::EggViewer",                                                                        \
                        "The egg is damaged: it ends inside the size of the father's genetics."))                     \
    KIND(FatherPastEnd, Size,                                                                                         \
         HATCHLEX_WORDS("hatchlex::EggViewer",                                                                        \
                        "The egg is damaged: the father's genetics of %1 run past the end of the file."))             \
    KIND(BytesAfterMother, Size,                                                                                      \
         HATCHLEX_WORDS("hatchlex::EggViewer",                                                                        \
                        "The egg is damaged: %1 after the mother's genetics belong to no field."))                    \
    KIND(BytesAfterFather, Size,                                                                                      \
         HATCHLEX_WORDS("hatchlex::EggViewer",                                                                        \
                        "The egg is damaged: %1 after the father's genetics belong to no field."))

// Why an egg cannot be read, with the number concerned where there is one,
// for words in the reader's language.
struct EggDamage {
    enum class Kind { HATCHLEX_EGG_DAMAGE_KINDS(HATCHLEX_ENUMERATOR) };
    Kind kind = Kind::Unreadable;
    std::uint64_t value = 0;
    std::error_code reason;
};

#undef HATCHLEX_ENUMERATOR

// Every kind, and each one's name and words, in the same order.
#define HATCHLEX_WARNING_KIND(name, arguments, words) EggWarning::Kind::name,
#define HATCHLEX_DAMAGE_KIND(name, arguments, words) EggDamage::Kind::name,
#define HATCHLEX_KIND_WORDS(name, arguments, words) KindWords{#name, KindArguments::arguments, words},
inline constexpr std::array kEggWarningKinds{HATCHLEX_EGG_WARNING_KINDS(HATCHLEX_WARNING_KIND)};
inline constexpr std::array kEggDamageKinds{HATCHLEX_EGG_DAMAGE_KINDS(HATCHLEX_DAMAGE_KIND)};
inline constexpr std::array kEggWarningWords{HATCHLEX_EGG_WARNING_KINDS(HATCHLEX_KIND_WORDS)};
inline constexpr std::array kEggDamageWords{HATCHLEX_EGG_DAMAGE_KINDS(HATCHLEX_KIND_WORDS)};
#undef HATCHLEX_WARNING_KIND
#undef HATCHLEX_DAMAGE_KIND
#undef HATCHLEX_KIND_WORDS

inline const KindWords& WordsOf(EggWarning::Kind kind)
{
    return kEggWarningWords[static_cast<std::size_t>(kind)];
}

inline const KindWords& WordsOf(EggDamage::Kind kind)
{
    return kEggDamageWords[static_cast<std::size_t>(kind)];
}

// The egg cannot be read, or is malformed: what() is the kind's name, and
// the words are the reader's (WordsOf).
class EggReadError : public std::exception {
public:
    explicit EggReadError(const EggDamage& damage) : damage_(damage) {}
    const EggDamage& damage() const { return damage_; }
    const char* what() const noexcept override { return WordsOf(damage_.kind).name.data(); }

private:
    EggDamage damage_;
};

// Reads at most into.size() bytes from offset on, fewer only at the end;
// throws std::system_error where it cannot.
using EggBytesAt = std::function<std::size_t(std::uint64_t offset, std::span<std::byte> into)>;

// Reads an egg's head and finds its genetics without reading them: first are
// its first bytes, up to all of it, size its whole size, and more reads what
// lies past first (none where first is all of it). Malformed eggs raise
// EggReadError.
EggContents ParseEgg(std::string_view first, std::uint64_t size, const EggBytesAt* more);

}  // namespace hatchlex
