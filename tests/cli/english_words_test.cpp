/*
 * Checks the English text made for sizes, egg damage, warnings, write failures and file notices by
 * comparing whole strings. Both tests walk a table of rows, and the rows share no state, so their
 * order does not matter. A change to a single word, quote mark or number format in the output has
 * to be matched here.
 */
#include "cli/english_words.h"

#include <cstdint>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace hatchlex {
namespace {

TEST(EnglishSize, GivesTheNearestTenthOfTheLargestUnitTiesToEven)
{
    // The two ties work together: rounding halves up would turn 1280 into 1.3, and cutting off
    // digits would turn 1792 into 1.7.
    const std::vector<std::pair<std::uint64_t, std::string>> cases = {
        {1, "1 byte"},
        {1023, "1023 bytes"},
        {1024, "1.0 KiB (1024 bytes)"},
        {1280, "1.2 KiB (1280 bytes)"},  // 1.25, a tie
        {1792, "1.8 KiB (1792 bytes)"},  // 1.75, a tie
        {1331, "1.3 KiB (1331 bytes)"},
        {1048575, "1024.0 KiB (1048575 bytes)"},
        {1048576, "1.0 MiB (1048576 bytes)"},
        {268435456, "256.0 MiB (268435456 bytes)"},
        {4294967295, "4.0 GiB (4294967295 bytes)"},
        {5 * (std::uint64_t{1} << 40), "5120.0 GiB (5497558138880 bytes)"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(EnglishSize(bytes).text(), text) << bytes;
}

// Each kind's words as the command line prints them: the table's English,
// with its numbers, sizes, files and reasons filled in.
TEST(EnglishWords, FillTheTablesEnglish)
{
    const std::error_code reason = std::make_error_code(std::errc::no_space_on_device);
    // The system's wording differs between platforms, so the expected texts take it from the same
    // error code.
    const std::string why = reason.message();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {EnglishText(EggDamage{EggDamage::Kind::HeadCutShort, 6}),
         "The egg is damaged: its head is cut short; the file has 6 bytes, an egg's head takes 26 bytes."},
        {EnglishText(EggDamage{EggDamage::Kind::Unreadable, 0, reason}), "The egg cannot be read: " + why},
        {EnglishText(EggDamage{EggDamage::Kind::NotEgg}),
         "It is not a Vivlings 2 egg: it does not start with \"eggf\"."},
        {EnglishText(EggWarning{EggWarning::Kind::UnknownGender, 3}),
         "Gender 3 is none of random (0), male (1), female (2)."},
        {EnglishText(EggWarning{EggWarning::Kind::LongDescription, 1500}),
         "The description of 1.5 KiB (1500 bytes) is longer than the window writes (100)."},
        {EnglishText(WriteFailure{WriteFailure::Kind::TooLarge, "m.gen"}),
         "The genetics file \"m.gen\" is too large for an egg (4 GiB or more)"},
        {EnglishText(WriteFailure{WriteFailure::Kind::CannotCopy, "m.gen", reason, "x.egg"}),
         "Unable to copy the genetics file \"m.gen\" into the egg file \"x.egg\": " + why},
        {EnglishText(WriteFailure{WriteFailure::Kind::CannotPlace, "a/mother.gen", reason, {}, {"a/father.gen"}}),
         "Unable to put the file \"a/mother.gen\" in place: " + why + "; \"a/father.gen\" is already in place"},
        {EnglishText(FileNotice{FileNotice::Kind::NotRemoved, "a/.hatchlex-unpacking", reason}),
         "The file \"a/.hatchlex-unpacking\" could not be removed: " + why},
    };
    // EXPECT_EQ goes on after a mismatch, so one run shows every wrong sentence.
    for (const auto& [said, expected] : cases)
        EXPECT_EQ(said, expected);
}

}  // namespace
}  // namespace hatchlex
