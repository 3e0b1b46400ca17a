/*
 * Checks the egg reader in three ways: by reading back random eggs from the writer, by parsing the
 * same bytes as a file and as a stream, and by feeding it handmade eggs that are damaged or merely
 * odd. Damage must end in an EggReadError carrying a kind and a value, while oddities are read and
 * listed as warnings. Streamed eggs go through ParseStream, which hands ParseEgg the first bytes,
 * the total size and a callback for the rest. The unpacker is run on the random and the damaged
 * eggs too.
 */
#include "formats/egg_reader.h"

#include <algorithm>
#include <random>
#include <string>
#include <system_error>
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
    // The string is captured by reference and must outlive the callback. An offset at or past the
    // end yields 0 bytes, and a request across the end yields fewer than asked: from a 10-byte
    // egg, 4 bytes at offset 8 give 2. The offset is tested first because substr throws when it
    // lies beyond the end.
    return [&egg](std::uint64_t offset, std::span<std::byte> into) {
        const std::string_view rest = offset < egg.size() ? std::string_view(egg).substr(offset) : std::string_view();
        const std::size_t count = std::min(rest.size(), into.size());
        std::copy_n(reinterpret_cast<const std::byte*>(rest.data()), count, into.data());
        return count;
    };
}

// The egg read as a stream: its first bytes given, the rest read as asked for.
EggContents ParseStream(std::string_view first, std::uint64_t size, const EggBytesAt& more)
{
    return ParseEgg(first, size, &more);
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
        // Separate folders let mother and father draw the same file name without one overwriting
        // the other.
        std::filesystem::create_directories(Path(folder));
        const std::string names[] = {"m", "fa", "b.g", "abcd", "mother.gen"};
        return Make(folder + "/" + names[random_() % 5], bytes);
    }

    // The fixed seed makes every run draw the same values. GoogleTest builds a new fixture for
    // each test, so draws in one test do not shift those of another.
    std::mt19937 random_{20261216};
};

TEST_F(EggReaderTest, ReadingGivesBackWhatWasWritten)
{
    // Characters are drawn below byte by byte, so é and € can be torn apart and the description
    // need not be valid UTF-8.
    const std::string letters = "abc XYZ \n\xC3\xA9\xE2\x82\xAC!";  // with é and € in UTF-8
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        const std::string mother = "dna2" + RandomBytes(random_() % 70000);
        const bool withFather = random_() % 2;
        const std::string father = "dna2" + RandomBytes(random_() % 3000);
        // Braced initializers are evaluated from left to right, so gender, picture and name take
        // their draws in a fixed order. Gender stays within 0 to 2 and picture within 0 to 16, as
        // 3 and 17 would bring warnings and break the check for none.
        EggSettings settings{Path("egg" + std::to_string(round) + ".egg"), static_cast<int>(random_() % 3),
                             static_cast<int>(random_() % 17), RandomGenetics("m" + std::to_string(round), mother)};
        if (withFather)
            settings.father = RandomGenetics("f" + std::to_string(round), father);
        if (random_() % 2) {
            std::string description;
            // At most 39 bytes are drawn. Even if each were a newline stored as two bytes, the 78
            // would stay under the 101 that draws a warning.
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
        // The writer turns newlines into \r\n, so the egg is compared with the converted text, not
        // with the description as given. No description and an empty one read back alike.
        EXPECT_EQ(egg.description, EggDescriptionBytes(settings.description.value_or("")));
        EXPECT_EQ(egg.father.has_value(), withFather);
        EXPECT_TRUE(egg.warnings.empty());

        const auto folder = Path("unpacked" + std::to_string(round));
        // Each round unpacks into a fresh folder; otherwise a father left from an earlier round
        // would spoil the check that none was written.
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
    // The starting pieces end at telling places: nothing at all, inside the reserved zeros, one
    // byte into the mother's size (which begins at offset 29), and the whole egg, where nothing
    // remains to be fetched.
    for (const std::size_t first : {std::size_t{0}, std::size_t{7}, std::size_t{30}, egg.size()}) {
        SCOPED_TRACE(first);
        const EggContents streamed = ParseStream(std::string_view(egg).substr(0, first), egg.size(), BytesOf(egg));
        EXPECT_EQ(streamed.eggPicture, 7);
        EXPECT_EQ(streamed.description, fromFile.description);
        EXPECT_EQ(streamed.mother.offset, fromFile.mother.offset);
        EXPECT_EQ(streamed.father->size, fromFile.father->size);
        EXPECT_EQ(streamed.warnings, fromFile.warnings);
    }
}

TEST_F(EggReaderTest, AnEggCutWhileItIsReadIsChangedNotDamaged)
{
    // Ends right after the father's size, at 43 bytes. His 4 bytes of genetics are only counted in
    // the announced size of 47, because the parser does not fetch them.
    const std::string egg = "eggf\x02\x07" + Zeros(8) + "mom.dad." + Le32(3) + "Hi!" + Le32(6) + "dna2xy" + Le32(4);
    const std::string father = "DNA2";
    // Every read reaches past where the file was cut, the genetics (never read) aside.
    for (std::size_t cut = 7; cut < egg.size(); ++cut) {
        SCOPED_TRACE(cut);
        const std::string left = egg.substr(0, cut);
        try {
            // The announced size still promises the whole egg while the callback runs dry early.
            // That mismatch is what sets Changed apart from damage such as HeadCutShort, where the
            // size itself is too small.
            ParseStream(std::string_view(egg).substr(0, 7), egg.size() + father.size(), BytesOf(left));
            ADD_FAILURE() << "read whole";
        } catch (const EggReadError& error) {
            EXPECT_EQ(error.damage().kind, EggDamage::Kind::Changed) << error.what();
        }
    }
    // A read that fails is told with the system's reason.
    const EggBytesAt failing = [](std::uint64_t, std::span<std::byte>) -> std::size_t {
        // The parser has to catch this and throw its own EggReadError with the error code kept as
        // the reason.
        throw std::system_error(std::make_error_code(std::errc::io_error));
    };
    try {
        ParseStream(std::string_view(egg).substr(0, 7), egg.size() + father.size(), failing);
        ADD_FAILURE() << "read whole";
    } catch (const EggReadError& error) {
        EXPECT_EQ(error.damage().kind, EggDamage::Kind::Unreadable) << error.what();
        EXPECT_EQ(error.damage().reason, std::errc::io_error);
    }
}

TEST_F(EggReaderTest, EveryMalformedEggHasItsOwnError)
{
    // Both prefixes are 22 bytes and stop just before the description's size. This one leaves the
    // father's name zero, which tells the reader to expect no father; the next one names him.
    const std::string head = "eggf" + Zeros(10) + "mom." + Zeros(4);
    const std::string named = "eggf" + Zeros(10) + "mom." + "dad.";
    // One byte more than the 1 << 20 that the warnings test below still reads. Its case supplies
    // all these bytes, so the egg fails for its length and not for running past the end.
    const std::uint32_t pastLongest = (1 << 20) + 1;  // a description's bytes, past any egg's
    using Kind = EggDamage::Kind;
    struct Case {
        std::string bytes;
        EggDamage damage;  // worded by the windows, the command line and the web page
    };
    // The value beside each kind depends on the kind: the file's length for a short head, the
    // claimed size for a block past the end, and the number of surplus bytes after the last block.
    // For example, Le32(9) + "dna2" after the mother leaves 8 bytes over. Where the kind says
    // enough, it is 0. For the 16 KiB case, 30 bytes come before the genetics, and 30 + 16354 is
    // exactly 16384.
    const std::vector<Case> cases = {
        {"", {Kind::NotEgg, 0}},
        {"egg", {Kind::NotEgg, 0}},
        {"EGGF" + Zeros(30), {Kind::NotEgg, 0}},
        {"eggf\x01\x02", {Kind::HeadCutShort, 6}},
        {head + Le32(5) + "abc", {Kind::DescriptionPastEnd, 5}},
        {head + Le32(0xFFFFFFFF), {Kind::DescriptionPastEnd, 0xFFFFFFFF}},
        {head + Le32(pastLongest) + std::string(pastLongest, 'd') + Le32(4) + "dna2",
         {Kind::DescriptionTooLong, pastLongest}},
        {head + Le32(0) + "dn", {Kind::NoMotherSize, 0}},
        {head + Le32(0) + Le32(9) + "dna2", {Kind::MotherPastEnd, 9}},
        {head + Le32(0) + Le32(0xFFFFFFFF) + "dna2", {Kind::MotherPastEnd, 0xFFFFFFFF}},
        {head + Le32(0) + Le32(4) + "dna2" + "xyz", {Kind::BytesAfterMother, 3}},
        {head + Le32(0) + Le32(4) + "dna2" + Le32(9) + "dna2", {Kind::BytesAfterMother, 8}},
        // Its first 16 KiB, read at once, make an egg by themselves; the byte after them does not.
        {head + Le32(0) + Le32(16354) + "dna2" + std::string(16350, 'g') + "!", {Kind::BytesAfterMother, 1}},
        {named + Le32(0) + Le32(4) + "dna2", {Kind::FatherNotHeld, 0}},
        {named + Le32(0) + Le32(4) + "dna2" + "\x04", {Kind::FatherSizeCutShort, 0}},
        {named + Le32(0) + Le32(4) + "dna2" + Le32(5) + "dna2", {Kind::FatherPastEnd, 5}},
        {named + Le32(0) + Le32(4) + "dna2" + Le32(4) + "dna2" + "!", {Kind::BytesAfterFather, 1}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const auto egg = Make("bad" + std::to_string(i) + ".egg", cases[i].bytes);
        try {
            ReadEggFile(egg);
            // Reached only when nothing was thrown; without it, an egg wrongly accepted would pass
            // unnoticed.
            ADD_FAILURE() << "read without an error";
        } catch (const EggReadError& error) {
            EXPECT_STREQ(error.what(), WordsOf(cases[i].damage.kind).name.data());
            EXPECT_EQ(error.damage().kind, cases[i].damage.kind);
            EXPECT_EQ(error.damage().value, cases[i].damage.value);
        }
        // Unpacking aims at the scratch folder itself, so the check at the end of the test can
        // tell whether any damaged egg left a mother file there.
        EXPECT_THROW(UnpackEggFile(egg, folder_, false), EggReadError);
        // As a stream, its first bytes given and the rest read as asked for.
        EXPECT_THROW(
            ParseStream(std::string_view(cases[i].bytes).substr(0, 7), cases[i].bytes.size(), BytesOf(cases[i].bytes)),
            EggReadError);
    }
    // A missing file and a folder must also end in EggReadError, not in a bare system or
    // filesystem exception.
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
            // An empty regular file is NotEgg, as the first case above shows, but the empty device
            // must be Unreadable: the kind of file is judged before its contents.
            EXPECT_EQ(error.damage().kind, EggDamage::Kind::Unreadable);
            EXPECT_TRUE(error.damage().reason);
        }
    }
#endif
    EXPECT_FALSE(std::filesystem::exists(Path(kUnpackedMotherName)));
}

TEST_F(EggReaderTest, WhatTheWindowNeverWritesIsAWarning)
{
    // The smallest ordinary mother block. Each egg below is sound except in one place, so a second
    // warning would mean that one oddity is counted twice.
    const std::string tail = Le32(4) + "dna2";
    using Kind = EggWarning::Kind;
    // The values sit at the edges: gender 3 and picture 17 are one past what the round trip
    // writes, the nonzero reserved byte is the last of the eight, and 1 << 20 is the longest
    // description still read. A second whole block with no father's name is kept as an unnamed
    // father, while the broken one in the errors test counts as surplus bytes.
    const std::vector<std::pair<std::string, EggWarning>> cases = {
        {"eggf\x03" + Zeros(9) + "mom." + Zeros(8) + tail, {Kind::UnknownGender, 3}},
        {"eggf" + Zeros(1) + "\x11" + Zeros(8) + "mom." + Zeros(8) + tail, {Kind::UnknownPicture, 17}},
        {"eggf" + Zeros(9) + "\x01" + "mom." + Zeros(8) + tail, {Kind::ReservedNotZero}},
        {"eggf" + Zeros(10) + "mom." + Zeros(4) + Le32(101) + std::string(101, 'd') + tail,
         {Kind::LongDescription, 101}},
        {"eggf" + Zeros(10) + "mom." + Zeros(4) + Le32(1 << 20) + std::string(1 << 20, 'd') + tail,
         {Kind::LongDescription, 1 << 20}},
        {"eggf" + Zeros(10) + "mom." + Zeros(8) + Le32(3) + "DNA", {Kind::MotherNotGenetics}},
        {"eggf" + Zeros(10) + "mom." + "dad." + Zeros(4) + tail + Le32(0), {Kind::FatherNotGenetics}},
        {"eggf" + Zeros(10) + "mom." + Zeros(8) + tail + tail, {Kind::FatherUnnamed}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(WordsOf(cases[i].second.kind).name);
        const EggContents egg = ReadEggFile(Make("odd" + std::to_string(i) + ".egg", cases[i].first));
        // Comparing the whole list checks kind and value together and also rules out extra
        // warnings.
        EXPECT_EQ(egg.warnings, std::vector<EggWarning>{cases[i].second});
    }
}

}  // namespace
}  // namespace hatchlex
