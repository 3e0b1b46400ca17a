#include "formats/egg_reader.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "formats/egg_file.h"
#include "formats/egg_text.h"
#include "formats/egg_unpacking.h"
#include "tests/formats/egg_bytes.h"
#include "tests/formats/scratch_folder.h"

namespace hatchlex {
namespace {

using testing::Le32;
using testing::Zeros;

// What lies past an egg's first bytes, as a stream gives it.
EggBytesAt BytesOf(const std::string& egg)
{
    return [&egg](std::uint64_t offset, std::span<std::byte> into) {
        const std::string_view rest = offset < egg.size() ? std::string_view(egg).substr(offset) : std::string_view();
        const std::size_t count = std::min(rest.size(), into.size());
        std::copy_n(reinterpret_cast<const std::byte*>(rest.data()), count, into.data());
        return count;
    };
}

class EggReaderTest : public testing::ScratchFolder {
protected:
    std::string RandomBytes(std::size_t count)
    {
        std::string bytes(count, '\0');
        for (char& b : bytes)
            b = static_cast<char>(random_() & 0xFF);
        return bytes;
    }

    // A file in a folder of its own whose name fills 1 to 4 bytes of its
    // field. No file's name fills none; that case is among the warnings.
    std::filesystem::path RandomGenetics(const std::string& folder, const std::string& bytes)
    {
        std::filesystem::create_directories(Path(folder));
        const std::string names[] = {"m", "fa", "b.g", "abcd", "mother.gen"};
        return Make(folder + "/" + names[random_() % 5], bytes);
    }

    std::mt19937 random_{20261216};
};

TEST_F(EggReaderTest, ReadingGivesBackWhatWasWritten)
{
    const std::string letters = "abc XYZ \n\xC3\xA9\xE2\x82\xAC!";  // with é and € in UTF-8
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        const std::string mother = "dna2" + RandomBytes(random_() % 70000);
        const bool withFather = random_() % 2;
        const std::string father = "dna2" + RandomBytes(random_() % 3000);
        EggSettings settings{Path("egg" + std::to_string(round) + ".egg"), static_cast<int>(random_() % 3),
                             static_cast<int>(random_() % 17), RandomGenetics("m" + std::to_string(round), mother)};
        if (withFather)
            settings.father = RandomGenetics("f" + std::to_string(round), father);
        if (random_() % 2) {
            std::string description;
            for (auto n = random_() % 40; n > 0; --n)
                description += letters[random_() % letters.size()];
            settings.description = description;
        }
        Created(settings);

        const EggContents egg = ReadEggFile(settings.output);
        EXPECT_EQ(egg.gender, settings.gender);
        EXPECT_EQ(egg.eggPicture, settings.eggPicture);
        EXPECT_EQ(egg.motherName, EggNameField(settings.mother));
        const std::array<char, 4> noName{};
        EXPECT_EQ(egg.fatherName, withFather ? EggNameField(*settings.father) : noName);
        EXPECT_EQ(egg.description, EggDescriptionBytes(settings.description.value_or("")));
        EXPECT_EQ(egg.father.has_value(), withFather);
        EXPECT_TRUE(egg.warnings.empty());

        const auto folder = Path("unpacked" + std::to_string(round));
        std::filesystem::create_directory(folder);
        EXPECT_EQ(UnpackEggFile(settings.output, folder, false), UnpackOutcome::Unpacked);
        EXPECT_EQ(Read(folder / kUnpackedMotherName), mother);
        EXPECT_EQ(std::filesystem::exists(folder / kUnpackedFatherName), withFather);
        if (withFather) {
            EXPECT_EQ(Read(folder / kUnpackedFatherName), father);
        }
    }
}

TEST_F(EggReaderTest, AStreamReadsAsTheFileDoes)
{
    const std::string egg =
        "eggf\x02\x07" + Zeros(8) + "mom.dad." + Le32(3) + "Hi!" + Le32(6) + "dna2xy" + Le32(4) + "DNA2";
    const EggContents fromFile = ReadEggFile(Make("egg.egg", egg));
    for (const std::size_t first : {std::size_t{0}, std::size_t{7}, std::size_t{30}, egg.size()}) {
        SCOPED_TRACE(first);
        const EggContents streamed = ReadEggBytes(std::string_view(egg).substr(0, first), egg.size(), BytesOf(egg));
        EXPECT_EQ(streamed.eggPicture, 7);
        EXPECT_EQ(streamed.description, fromFile.description);
        EXPECT_EQ(streamed.mother.offset, fromFile.mother.offset);
        EXPECT_EQ(streamed.father->size, fromFile.father->size);
        EXPECT_EQ(streamed.warnings, fromFile.warnings);
    }
}

TEST_F(EggReaderTest, AnEggCutWhileItIsReadIsUnreadableNotDamaged)
{
    const std::string egg = "eggf\x02\x07" + Zeros(8) + "mom.dad." + Le32(3) + "Hi!" + Le32(6) + "dna2xy" + Le32(4);
    const std::string father = "DNA2";
    // Every read reaches past where the file was cut, the genetics (never read) aside.
    for (std::size_t cut = 7; cut < egg.size(); ++cut) {
        SCOPED_TRACE(cut);
        const std::string left = egg.substr(0, cut);
        try {
            ReadEggBytes(std::string_view(egg).substr(0, 7), egg.size() + father.size(), BytesOf(left));
            ADD_FAILURE() << "read whole";
        } catch (const EggReadError& error) {
            EXPECT_EQ(error.damage().kind, EggDamage::Kind::Unreadable) << error.what();
        }
    }
}

TEST_F(EggReaderTest, EveryMalformedEggHasItsOwnError)
{
    const std::string head = "eggf" + Zeros(10) + "mom." + Zeros(4);
    const std::string named = "eggf" + Zeros(10) + "mom." + "dad.";
    using Kind = EggDamage::Kind;
    struct Case {
        std::string bytes;
        std::string error;
        EggDamage damage;  // what the windows and the web page word for themselves
    };
    const std::vector<Case> cases = {
        {"", "is not an egg file: it does not start with \"eggf\"", {Kind::NotEgg, 0}},
        {"egg", "is not an egg file", {Kind::NotEgg, 0}},
        {"EGGF" + Zeros(30), "is not an egg file", {Kind::NotEgg, 0}},
        {"eggf\x01\x02",
         "is damaged: its head is cut short: the file has 6 bytes, an egg's head takes 26",
         {Kind::HeadCutShort, 6}},
        {head + Le32(5) + "abc",
         "is damaged: its description of 5 bytes runs past the end of the file",
         {Kind::DescriptionPastEnd, 5}},
        {head + Le32(0xFFFFFFFF),
         "is damaged: its description of 4294967295 bytes runs past the end of the file",
         {Kind::DescriptionPastEnd, 0xFFFFFFFF}},
        {head + Le32(0) + "dn",
         "is damaged: it ends before the size of the mother's genetics",
         {Kind::NoMotherSize, 0}},
        {head + Le32(0) + Le32(9) + "dna2",
         "is damaged: the mother's genetics of 9 bytes run past the end of the file",
         {Kind::MotherPastEnd, 9}},
        {head + Le32(0) + Le32(0xFFFFFFFF) + "dna2",
         "is damaged: the mother's genetics of 4294967295 bytes run past",
         {Kind::MotherPastEnd, 0xFFFFFFFF}},
        {head + Le32(0) + Le32(4) + "dna2" + "xyz",
         "is damaged: 3 bytes after the mother's genetics belong to no field",
         {Kind::BytesAfterMother, 3}},
        {head + Le32(0) + Le32(4) + "dna2" + Le32(9) + "dna2",
         "is damaged: 8 bytes after the mother's genetics belong to no field",
         {Kind::BytesAfterMother, 8}},
        {named + Le32(0) + Le32(4) + "dna2",
         "is damaged: it names a father but holds no father's genetics",
         {Kind::FatherNotHeld, 0}},
        {named + Le32(0) + Le32(4) + "dna2" + "\x04",
         "is damaged: it ends inside the size of the father's genetics",
         {Kind::FatherSizeCutShort, 0}},
        {named + Le32(0) + Le32(4) + "dna2" + Le32(5) + "dna2",
         "is damaged: the father's genetics of 5 bytes run past the end",
         {Kind::FatherPastEnd, 5}},
        {named + Le32(0) + Le32(4) + "dna2" + Le32(4) + "dna2" + "!",
         "is damaged: 1 byte after the father's genetics belongs to no field",
         {Kind::BytesAfterFather, 1}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].error);
        const auto egg = Make("bad" + std::to_string(i) + ".egg", cases[i].bytes);
        try {
            ReadEggFile(egg);
            ADD_FAILURE() << "read without an error";
        } catch (const EggReadError& error) {
            EXPECT_NE(std::string(error.what()).find(cases[i].error), std::string::npos) << error.what();
            EXPECT_EQ(error.damage().kind, cases[i].damage.kind);
            EXPECT_EQ(error.damage().value, cases[i].damage.value);
        }
        EXPECT_THROW(UnpackEggFile(egg, folder_, false), EggReadError);
        // As a stream, its first bytes given and the rest read as asked for.
        EXPECT_THROW(
            ReadEggBytes(std::string_view(cases[i].bytes).substr(0, 7), cases[i].bytes.size(), BytesOf(cases[i].bytes)),
            EggReadError);
    }
    EXPECT_THROW(ReadEggFile(Path("missing.egg")), EggReadError);
    EXPECT_THROW(ReadEggFile(folder_), EggReadError);
#ifndef _WIN32
    // Whole eggs that no regular file holds are refused all the same.
    const std::string whole = head + Le32(0) + Le32(4) + "dna2";
    for (const auto& [name, path] : {std::pair("a pipe", MakePipe("pipe.egg", whole)),
                                     std::pair("an empty device", std::filesystem::path("/dev/null"))}) {
        SCOPED_TRACE(name);
        try {
            ReadEggFile(path);
            ADD_FAILURE() << "read without an error";
        } catch (const EggReadError& error) {
            EXPECT_NE(std::string(error.what()).find("Unable to open the egg file"), std::string::npos) << error.what();
        }
    }
#endif
    EXPECT_FALSE(std::filesystem::exists(Path(kUnpackedMotherName)));
}

TEST_F(EggReaderTest, WhatTheWindowNeverWritesIsAWarning)
{
    const std::string tail = Le32(4) + "dna2";
    struct Case {
        std::string bytes;
        std::string warning;
    };
    const std::vector<Case> cases = {
        {"eggf\x03" + Zeros(9) + "mom." + Zeros(8) + tail, "gender 3 is none of random (0), male (1), female (2)"},
        {"eggf" + Zeros(1) + "\x11" + Zeros(8) + "mom." + Zeros(8) + tail, "egg picture 17 is past the last one (16)"},
        {"eggf" + Zeros(9) + "\x01" + "mom." + Zeros(8) + tail, "the reserved bytes 6 to 13 are not zero"},
        {"eggf" + Zeros(10) + "mom." + Zeros(4) + Le32(101) + std::string(101, 'd') + tail,
         "the description of 101 bytes is longer than the window writes (100)"},
        {"eggf" + Zeros(10) + "mom." + Zeros(8) + Le32(3) + "DNA", "the mother's genetics do not start with \"dna2\""},
        {"eggf" + Zeros(10) + "mom." + "dad." + Zeros(4) + tail + Le32(0),
         "the father's genetics do not start with \"dna2\""},
        {"eggf" + Zeros(10) + "mom." + Zeros(8) + tail + tail,
         "the father's name is empty, so the game may not see the father"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].warning);
        const EggContents egg = ReadEggFile(Make("odd" + std::to_string(i) + ".egg", cases[i].bytes));
        ASSERT_EQ(egg.warnings.size(), 1u);
        EXPECT_EQ(EggWarningText(egg.warnings[0]), cases[i].warning);
    }
}

}  // namespace
}  // namespace hatchlex
