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
    bool operator==(const GeneticsBlock&) const = default;
};

// Every kind of warning, listed here alone: the enum, the list of kinds and
// their names come from it, and the windows, the command line, the page and
// the tests go through that list (a switch without a kind does not compile).
#define HATCHLEX_EGG_WARNING_KINDS(KIND) \
    KIND(UnknownGender)                  \
    KIND(UnknownPicture)                 \
    KIND(ReservedNotZero)                \
    KIND(LongDescription)                \
    KIND(MotherNotGenetics)              \
    KIND(FatherNotGenetics)              \
    KIND(FatherUnnamed)
#define HATCHLEX_ENUMERATOR(name) name,

// Something an egg holds that the window never writes but the game may
// still take: what, and the number concerned (a gender, a picture, the
// description's bytes) where there is one.
struct EggWarning {
    enum class Kind { HATCHLEX_EGG_WARNING_KINDS(HATCHLEX_ENUMERATOR) };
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
    bool operator==(const EggContents&) const = default;
};

// Every kind of damage, listed here alone, as the warnings are. The number
// each concerns: HeadCutShort the file's size; DescriptionPastEnd and
// DescriptionTooLong the description's; MotherPastEnd and FatherPastEnd the
// genetics'; BytesAfterMother and BytesAfterFather how many belong to no
// field. Unreadable has the system's reason.
#define HATCHLEX_EGG_DAMAGE_KINDS(KIND) \
    KIND(Unreadable)                    \
    KIND(NotEgg)                        \
    KIND(HeadCutShort)                  \
    KIND(DescriptionPastEnd)            \
    KIND(DescriptionTooLong)            \
    KIND(NoMotherSize)                  \
    KIND(MotherPastEnd)                 \
    KIND(FatherNotHeld)                 \
    KIND(FatherSizeCutShort)            \
    KIND(FatherPastEnd)                 \
    KIND(BytesAfterMother)              \
    KIND(BytesAfterFather)

// Why an egg cannot be read, with the number concerned where there is one,
// for words in the reader's language.
struct EggDamage {
    enum class Kind { HATCHLEX_EGG_DAMAGE_KINDS(HATCHLEX_ENUMERATOR) };
    Kind kind = Kind::Unreadable;
    std::uint64_t value = 0;
    std::error_code reason;
};

#undef HATCHLEX_ENUMERATOR

// Every kind, and each one's name as the page knows it, in the same order.
#define HATCHLEX_WARNING_KIND(name) EggWarning::Kind::name,
#define HATCHLEX_DAMAGE_KIND(name) EggDamage::Kind::name,
#define HATCHLEX_KIND_NAME(name) #name,
inline constexpr std::array kEggWarningKinds{HATCHLEX_EGG_WARNING_KINDS(HATCHLEX_WARNING_KIND)};
inline constexpr std::array kEggDamageKinds{HATCHLEX_EGG_DAMAGE_KINDS(HATCHLEX_DAMAGE_KIND)};
inline constexpr std::array<std::string_view, kEggWarningKinds.size()> kEggWarningKindNames{
    HATCHLEX_EGG_WARNING_KINDS(HATCHLEX_KIND_NAME)};
inline constexpr std::array<std::string_view, kEggDamageKinds.size()> kEggDamageKindNames{
    HATCHLEX_EGG_DAMAGE_KINDS(HATCHLEX_KIND_NAME)};
#undef HATCHLEX_WARNING_KIND
#undef HATCHLEX_DAMAGE_KIND
#undef HATCHLEX_KIND_NAME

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
