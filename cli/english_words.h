#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "formats/egg_file.h"
#include "formats/egg_parser.h"
#include "formats/words.h"

// The words of the format layer's kinds in English, filled in, as the
// programs without Qt print them: hatchlex-egg and the thumbnailer.
namespace hatchlex {

// words' English with %1, %2… replaced by arguments in their order, added to
// the end of text.
void AppendEnglish(std::string& text, const Words& words, std::initializer_list<std::string_view> arguments);

// A size in English, made in place: "2.0 KiB (2004 bytes)", "10 bytes". For
// many small eggs, a new string for each costs more than reading them.
class EnglishSize {
public:
    explicit EnglishSize(std::uint64_t bytes);
    std::string_view text() const { return {made_.data(), length_}; }

private:
    std::array<char, 64> made_;  // the longest takes 55
    std::size_t length_ = 0;
};

std::string EnglishText(const EggWarning& warning);
std::string EnglishText(const EggDamage& damage);
std::string EnglishText(const WriteFailure& failure);
std::string EnglishText(const FileNotice& notice);

// What is said of a damaged egg: its file, then what is wrong.
std::string DamageText(const std::string& file, const EggDamage& damage);

}  // namespace hatchlex
