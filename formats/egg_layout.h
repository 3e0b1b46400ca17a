#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// An egg's bytes apart from any file: the window, the command line and the
// web page lay eggs out alike.
namespace hatchlex {

// Eggs and genetics files start with these bytes.
inline constexpr std::string_view kEggMagic = "eggf";
inline constexpr std::string_view kGeneticsMagic = "dna2";

// Whether a file's first bytes are those of a genetics file.
inline bool StartsAsGenetics(std::string_view first)
{
    return first.starts_with(kGeneticsMagic);
}

// The longest description the window, the command line and the page write,
// as the egg counts it (a line break is CR LF, two).
inline constexpr std::uint32_t kDescriptionLimit = 100;

struct EggHeadFields {
    int gender = 0;      // 0 random, 1 male, 2 female; low byte written
    int eggPicture = 0;  // 0 to 16; low byte written
    std::array<char, 4> motherName{};
    std::array<char, 4> fatherName{};  // all zero: no father
    std::string_view description;      // UTF-8
};

// Everything an egg holds before its genetics: the head and the description,
// in the game's code page with CR LF line breaks.
std::string EggHead(const EggHeadFields& fields);

// What stands before each genetics file's bytes in an egg: its size.
std::string GeneticsSizeField(std::uint32_t size);

}  // namespace hatchlex
