/*
 * Checks the egg writer byte for byte against expected layouts, and checks what it leaves on disk
 * when it refuses or fails. The tests make their inputs in a scratch folder and mostly write
 * through the fixture's Write, which collects what the report callback was told. A success returns
 * Created and reports nothing, while a refusal is reported with the same outcome that is returned.
 * The later tests cover replacing old eggs, links, permissions and outputs that are really one of
 * the inputs.
 */
#include "formats/egg_file.h"

#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#include "tests/current_folder.h"
#include "tests/formats/egg_bytes.h"
#include "tests/formats/scratch_folder.h"

namespace hatchlex {
namespace {

using testing::Le32;
using testing::Zeros;

class EggFileTest : public testing::ScratchFolder {
protected:
    // Writes an egg and records every outcome the report was told of.
    EggOutcome Write(const EggSettings& settings)
    {
        return WriteEggFile(settings,
                            [this](EggOutcome outcome, const std::error_code&) { reported_.push_back(outcome); });
    }

    // Grows with each failed write of a test, so a loop that compares the whole list has to clear
    // it before every write.
    std::vector<EggOutcome> reported_;
};

TEST_F(EggFileTest, LaysOutEveryFieldExactly)
{
    struct Case {
        std::string label;
        int gender;
        int picture;
        std::string motherName, motherBytes;
        std::optional<std::string> fatherName, fatherBytes;
        std::optional<std::string> description;
        std::string expected;
    };
    // Each expected string follows one order: "eggf", a gender byte, a picture byte, eight zeros,
    // two 4-byte names, then the description, mother and father, each behind a 32-bit size. Names
    // are the first four bytes of the file name, zero-filled: "dad_x.gen" gives "dad_" and "xy"
    // gives "xy" plus two zeros. "Hi\nyo" is stored with \r\n and so counts 6 bytes. Without a
    // father his name is zeros and his block is left out altogether. In the Unicode case é becomes
    // the single byte E9, and the egg emoji becomes one question mark.
    const std::vector<Case> cases = {
        {"mother only",
         0,
         0,
         "abcd.gen",
         "dna2AB",
         {},
         {},
         {},
         "eggf" + Zeros(2) + Zeros(8) + "abcd" + Zeros(4) + Le32(0) + Le32(6) + "dna2AB"},
        {"father and description", 2, 16, "mom.gen", "dna2M", "dad_x.gen", "dna2FF", "Hi\nyo",
         "eggf\x02\x10" + Zeros(8) + "mom." + "dad_" + Le32(6) + "Hi\r\nyo" + Le32(5) + "dna2M" + Le32(6) + "dna2FF"},
        {"only the low bytes of gender and picture",
         0x102,
         0x1FF,
         "ab.gen",
         "dna2",
         {},
         {},
         {},
         "eggf\x02\xFF" + Zeros(8) + "ab.g" + Zeros(4) + Le32(0) + Le32(4) + "dna2"},
        {"empty description",
         1,
         5,
         "xy",
         "dna2",
         {},
         {},
         "",
         "eggf\x01\x05" + Zeros(8) + "xy" + Zeros(2) + Zeros(4) + Le32(0) + Le32(4) + "dna2"},
        {"short and Unicode names",
         0,
         0,
         "é",
         "dna2",
         "🥚x",
         "dna2",
         {},
         "eggf" + Zeros(10) + "\xE9" + Zeros(3) + "?x" + Zeros(2) + Le32(0) + Le32(4) + "dna2" + Le32(4) + "dna2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EggSettings settings{Path("out.egg"), c.gender, c.picture, Make(c.motherName, c.motherBytes)};
        // fatherBytes is read only when fatherName is set, so a case must give both or neither.
        if (c.fatherName)
            settings.father = Make(*c.fatherName, *c.fatherBytes);
        settings.description = c.description;
        EXPECT_EQ(Write(settings), EggOutcome::Created);
        EXPECT_EQ(Read(settings.output), c.expected);
    }
    // The list was not cleared between cases, so this covers all of them: success is told by the
    // return value alone.
    EXPECT_TRUE(reported_.empty());
}

TEST_F(EggFileTest, SameFileAsMotherAndFatherGivesTwoIdenticalBlocks)
{
    // One path serves both parents, so the writer has to deliver the full contents twice; a single
    // read position carried on from the mother would leave the father's block empty.
    const auto both = Make("same.gen", "dna2xyz");
    EggSettings settings{Path("out.egg"), 0, 0, both, both, {}};
    ASSERT_EQ(Write(settings), EggOutcome::Created);
    EXPECT_EQ(Read(settings.output),
              "eggf" + Zeros(10) + "samesame" + Le32(0) + Le32(7) + "dna2xyz" + Le32(7) + "dna2xyz");
}

TEST_F(EggFileTest, ReplacesALongerExistingFile)
{
    const auto output = Make("out.egg", std::string(500, 'x'));
    ASSERT_EQ(Write({output, 0, 0, Make("abcd.gen", "dna2")}), EggOutcome::Created);
    // A minimal egg is 22 bytes up to the names, 4 for the description size, 4 for the mother's
    // size and 4 for "dna2", 34 in all. Any of the 500 old bytes left behind would make it longer.
    EXPECT_EQ(Read(output).size(), 34u);
}

TEST_F(EggFileTest, CannotCreateLeavesNothing)
{
    std::filesystem::create_directory(Path("taken.egg"));
    // The first path lies in a folder that does not exist, the second is itself a folder.
    std::vector<std::filesystem::path> outputs = {Path("missing/out.egg"), Path("taken.egg")};
#ifndef _WIN32
    // What is no regular file is never replaced: a pipe, a link that leads
    // only to itself, and a device (as /dev/null, where root may make one).
    ASSERT_EQ(::mkfifo(Path("pipe.egg").c_str(), 0600), 0);
    std::filesystem::create_symlink("loop.egg", Path("loop.egg"));
    outputs.insert(outputs.end(), {Path("pipe.egg"), Path("loop.egg")});
    // Making a device needs privileges, so a failure here drops that case instead of failing the
    // test.
    const bool device = ::mknod(Path("device.egg").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    if (device)
        outputs.push_back(Path("device.egg"));
#endif
    for (const auto& output : outputs) {
        SCOPED_TRACE(output.string());
        reported_.clear();
        EXPECT_EQ(Write({output, 0, 0, Make("abcd.gen", "dna2")}), EggOutcome::CannotCreate);
        EXPECT_EQ(reported_, std::vector{EggOutcome::CannotCreate});
    }
    EXPECT_FALSE(std::filesystem::exists(Path("missing")));
    // The folder must still stand in the way of the output and hold no leftover of the attempt.
    EXPECT_TRUE(std::filesystem::is_empty(Path("taken.egg")));
#ifndef _WIN32
    // symlink_status looks at the entry itself without following links, so this proves that the
    // pipe was not swapped for a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(Path("pipe.egg"))));
    EXPECT_TRUE(std::filesystem::is_symlink(Path("loop.egg")));
    if (device) {
        EXPECT_TRUE(std::filesystem::is_character_file(std::filesystem::symlink_status(Path("device.egg"))));
    }
#endif
}

TEST_F(EggFileTest, MissingGeneticsIsReportedWhileTheOldEggIsStillWhole)
{
    struct Case {
        std::string label;
        bool fatherMissing;
        std::optional<std::string> oldEgg;
        EggOutcome expected;
    };
    const std::vector<Case> cases = {
        {"mother, no old egg", false, std::nullopt, EggOutcome::CannotOpenMother},
        {"mother, old egg", false, "old egg", EggOutcome::CannotOpenMother},
        {"father, no old egg", true, std::nullopt, EggOutcome::CannotOpenFather},
        {"father, old egg", true, "old egg", EggOutcome::CannotOpenFather},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one folder, so the egg of the case before must go, or "no old egg" would
        // start with one.
        std::filesystem::remove(Path("out.egg"));
        if (c.oldEgg)
            Make("out.egg", *c.oldEgg);
        // Both parents are made anew in each round, because the round before removed one of them.
        const auto mother = Make("moms.gen", "dna2");
        const auto father = Make("dads.gen", "dna2");
        std::filesystem::remove(c.fatherMissing ? father : mother);
        const EggSettings settings{Path("out.egg"), 0, 0, mother, father, "\n"};
        // Filled from inside the report, while WriteEggFile is still running. It stays empty when
        // no output exists at that moment, so one comparison with oldEgg covers both kinds of
        // case.
        std::optional<std::string> seen;
        const auto outcome = WriteEggFile(settings, [&](EggOutcome reported, const std::error_code&) {
            EXPECT_EQ(reported, c.expected);
            if (std::filesystem::exists(settings.output))
                seen = Read(settings.output);
        });
        EXPECT_EQ(outcome, c.expected);
        EXPECT_EQ(seen, c.oldEgg);
        // A failed write must neither create an egg where there was none nor remove the one that
        // was there.
        EXPECT_EQ(std::filesystem::exists(settings.output), c.oldEgg.has_value());
        if (c.oldEgg) {
            EXPECT_EQ(Read(settings.output), *c.oldEgg);
        }
        EXPECT_EQ(Unfinished(), std::vector<std::string>{});
    }
}

#ifndef _WIN32
TEST_F(EggFileTest, WritesThroughALinkWholeOrDanglingAndKeepsPermissionsAndOwner)
{
    constexpr auto kMode =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read;
    constexpr uid_t kOtherUser = 65534;  // nobody, whose egg root may replace
    std::filesystem::create_directory(Path("eggs"));
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "dangling link" : "whole link");
        // The link's target is relative and is resolved from the folder holding the link, so
        // "eggs/real.egg" leads here whatever the current folder is.
        const auto real = Path("eggs/real.egg");
        std::filesystem::remove(real);
        std::filesystem::remove(Path("link.egg"));
        if (!dangling) {
            Make("eggs/real.egg", "old egg");
            std::filesystem::permissions(real, kMode);
            // Giving a file to another user takes root. Without root the file stays with the user
            // running the test, and the owner check below expects that user instead.
            if (::geteuid() == 0) {
                ASSERT_EQ(::chown(real.c_str(), kOtherUser, kOtherUser), 0);
            }
        }
        std::filesystem::create_symlink("eggs/real.egg", Path("link.egg"));

        ASSERT_EQ(Write({Path("link.egg"), 0, 0, Make("abcd.gen", "dna2")}), EggOutcome::Created);
        // Replacing the link itself would also yield a readable egg at link.egg, so the link must
        // still be a link and the bytes must be in the real file.
        EXPECT_TRUE(std::filesystem::is_symlink(Path("link.egg")));
        EXPECT_EQ(Read(real).size(), 34u);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("eggs")), {}), 1);  // nothing unfinished
        if (!dangling) {
            EXPECT_EQ(std::filesystem::status(real).permissions(), kMode);
            // The word struct is needed because the function stat hides the type of the same name.
            struct stat info {};
            ASSERT_EQ(::stat(real.c_str(), &info), 0);
            EXPECT_EQ(info.st_uid, ::geteuid() == 0 ? kOtherUser : ::geteuid());
        }
    }
}
#endif

TEST_F(EggFileTest, RefusesToWriteOverItsOwnGenetics)
{
    const std::string motherBytes = "dna2 precious mother";
    const std::string fatherBytes = "dna2 precious father";
    const auto mother = Make("mom.gen", motherBytes);
    const auto father = Make("dad.gen", fatherBytes);
    std::filesystem::create_hard_link(father, Path("link.egg"));
    // The bare path "mom.gen" below names the mother only while the scratch folder is the current
    // one.
    const testing::CurrentFolder inFolder(folder_);

    // Five ways to reach an input: the mother's full path, the same with a "." step, a relative
    // path, the father, and a hard link to the father. Comparing path text would miss several of
    // them, and the hard link shares no name with its file, so the files themselves must be
    // compared.
    for (const auto& output :
         {mother, folder_ / "." / "mom.gen", std::filesystem::path("mom.gen"), father, Path("link.egg")}) {
        SCOPED_TRACE(output.string());
        reported_.clear();
        EXPECT_EQ(Write({output, 0, 0, mother, father, {}}), EggOutcome::OutputIsInput);
        EXPECT_EQ(reported_, std::vector{EggOutcome::OutputIsInput});
        // The refusal has to come before the output is opened for writing, since truncating it
        // would already destroy the genetics.
        EXPECT_EQ(Read(mother), motherBytes);
        EXPECT_EQ(Read(father), fatherBytes);
    }
}

TEST_F(EggFileTest, AnEmptiedMotherRecordsZeroBytes)
{
    // An empty file is accepted as a mother: her size is written as 0 and the egg ends there, 30
    // bytes long.
    const auto mother = Make("abcd.gen", "");
    ASSERT_EQ(Write({Path("out.egg"), 0, 0, mother}), EggOutcome::Created);
    EXPECT_EQ(Read(Path("out.egg")), "eggf" + Zeros(10) + "abcd" + Zeros(4) + Le32(0) + Le32(0));
}

}  // namespace
}  // namespace hatchlex
