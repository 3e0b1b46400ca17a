#include "formats/egg_unpacking.h"

#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "formats/egg_file.h"
#include "formats/egg_reader.h"
#include "tests/formats/scratch_folder.h"

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace hatchlex {
namespace {

class UnpackTest : public testing::ScratchFolder {
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        egg_ = Path("both.egg");
        out_ = Path("out");
        Created({egg_, 0, 0, Make("mom.gen", "dna2mother"), Make("dad.gen", "dna2father")});
        std::filesystem::create_directory(out_);
    }

    // What the unpack raised; a failure of the test where it raised nothing.
    static WriteFailure FailureOf(const std::function<void()>& unpack)
    {
        try {
            unpack();
        } catch (const EggWriteError& error) {
            return error.failure();
        }
        ADD_FAILURE() << "unpacked";
        return {};
    }

    std::filesystem::path egg_;
    std::filesystem::path out_;
};

TEST_F(UnpackTest, LeavesFilesAlreadyThereUnlessTheyMayBeReplaced)
{
    std::ofstream(out_ / kUnpackedFatherName) << "keep me";
    EXPECT_EQ(UnpackEggFile(egg_, out_, false), UnpackOutcome::AlreadyThere);
    EXPECT_FALSE(std::filesystem::exists(out_ / kUnpackedMotherName));
    EXPECT_EQ(Read(out_ / kUnpackedFatherName), "keep me");

    EXPECT_EQ(UnpackEggFile(egg_, out_, true), UnpackOutcome::Unpacked);
    EXPECT_EQ(Read(out_ / kUnpackedMotherName), "dna2mother");
    EXPECT_EQ(Read(out_ / kUnpackedFatherName), "dna2father");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out_), {}), 2);
}

TEST_F(UnpackTest, CancelledOrFailedLeavesNoUnfinishedFile)
{
    EXPECT_EQ(UnpackEggFile(egg_, out_, false, [](std::uint64_t, std::uint64_t) { return false; }),
              UnpackOutcome::Cancelled);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out_), {}), 0);

    std::uint64_t lastWritten = 0, lastTotal = 0;
    EXPECT_EQ(UnpackEggFile(egg_, out_, false,
                            [&](std::uint64_t written, std::uint64_t total) {
                                lastWritten = written;
                                lastTotal = total;
                                return true;
                            }),
              UnpackOutcome::Unpacked);
    EXPECT_EQ(lastWritten, 20u);
    EXPECT_EQ(lastTotal, 20u);

    // Asked after the mother, after the father and once both are durable, it
    // says stop at one of these.
    for (int stopAt = 1; stopAt <= 3; ++stopAt) {
        SCOPED_TRACE(stopAt);
        const auto folder = Path("stopped" + std::to_string(stopAt));
        std::filesystem::create_directory(folder);
        int asked = 0;
        const auto stopOnce = [&](std::uint64_t, std::uint64_t) { return ++asked != stopAt; };
        EXPECT_EQ(UnpackEggFile(egg_, folder, false, stopOnce), UnpackOutcome::Cancelled);
        EXPECT_EQ(asked, stopAt);
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }

    EXPECT_THROW(UnpackEggFile(egg_, Path("no such folder"), false), EggWriteError);
    EXPECT_FALSE(std::filesystem::exists(Path("no such folder")));
}

TEST_F(UnpackTest, AFatherOfAnEarlierEggGoesWithReplaceAndStopsAnUnpackWithout)
{
    const auto motherOnly = Path("mother-only.egg");
    Created({motherOnly, 0, 0, Make("single.gen", "dna2single")});
    std::ofstream(out_ / kUnpackedFatherName) << "an earlier egg's father";

    EXPECT_EQ(UnpackEggFile(motherOnly, out_, false), UnpackOutcome::AlreadyThere);
    EXPECT_FALSE(std::filesystem::exists(out_ / kUnpackedMotherName));
    EXPECT_EQ(Read(out_ / kUnpackedFatherName), "an earlier egg's father");

    EXPECT_EQ(UnpackEggFile(motherOnly, out_, true), UnpackOutcome::Unpacked);
    EXPECT_EQ(Read(out_ / kUnpackedMotherName), "dna2single");
    EXPECT_FALSE(std::filesystem::exists(out_ / kUnpackedFatherName));
}

// What stands in the way is found before any file takes its name, and nothing is placed.
TEST_F(UnpackTest, WhatStandsInTheWayStopsItBeforeAnythingIsPlaced)
{
    for (const auto& [name, failure] : {std::pair(kUnpackedFatherName, WriteFailure::Kind::CannotReplace),
                                        std::pair(kUnpackingMarkerName, WriteFailure::Kind::CannotCreate)}) {
        SCOPED_TRACE(name);
        const auto folder = Path(std::string("folder at ") + name);
        std::filesystem::create_directories(folder / name);
        const WriteFailure raised = FailureOf([&] { UnpackEggFile(egg_, folder, true); });
        EXPECT_EQ(raised.kind, failure);
        EXPECT_EQ(raised.file, folder / name);
        EXPECT_FALSE(std::filesystem::exists(folder / kUnpackedMotherName));
    }
    // The egg as a window showed it reads otherwise now.
    EggContents shown = ReadEggFile(egg_);
    shown.gender = 2;
    EXPECT_EQ(UnpackEggFile(egg_, out_, true, {}, {}, &shown), UnpackOutcome::Changed);
    EXPECT_TRUE(std::filesystem::is_empty(out_));
}

// What changes while the files are written is told, and the marker says
// whether a pair may be mixed.
TEST_F(UnpackTest, WhatChangesMeanwhileIsTold)
{
    const auto marker = out_ / kUnpackingMarkerName;
    // Once both files are written, another program makes a mother.gen: the unpack without replace keeps it.
    const auto otherMakesMother = [&](std::uint64_t written, std::uint64_t total) {
        if (written == total && !std::filesystem::exists(out_ / kUnpackedMotherName))
            Make("out/mother.gen", "another's");
        return true;
    };
    EXPECT_EQ(UnpackEggFile(egg_, out_, false, otherMakesMother), UnpackOutcome::AlreadyThere);
    EXPECT_EQ(Read(out_ / kUnpackedMotherName), "another's");
    EXPECT_FALSE(std::filesystem::exists(out_ / kUnpackedFatherName));
    EXPECT_FALSE(std::filesystem::exists(marker));

    // A folder made at father.gen meanwhile: the mother is in place, and the marker says the pair is not whole.
    const auto otherMakesFolder = [&](std::uint64_t written, std::uint64_t total) {
        if (written == total)
            std::filesystem::create_directories(out_ / kUnpackedFatherName / "inside");
        return true;
    };
    const WriteFailure notPlaced = FailureOf([&] { UnpackEggFile(egg_, out_, true, otherMakesFolder); });
    EXPECT_EQ(notPlaced.kind, WriteFailure::Kind::CannotPlace);
    EXPECT_EQ(notPlaced.inPlace, std::vector{out_ / kUnpackedMotherName});
    EXPECT_EQ(Read(out_ / kUnpackedMotherName), "dna2mother");
    EXPECT_TRUE(std::filesystem::exists(marker));

#ifndef _WIN32  // where a file held open may be cut short
    // The egg cut short once the mother is written.
    const auto folder = Path("cut");
    std::filesystem::create_directory(folder);
    bool cut = false;
    const auto cutEgg = [&](std::uint64_t, std::uint64_t) {
        if (!std::exchange(cut, true))
            std::filesystem::resize_file(egg_, std::filesystem::file_size(egg_) - 3);
        return true;
    };
    EXPECT_EQ(FailureOf([&] { UnpackEggFile(egg_, folder, false, cutEgg); }).kind, WriteFailure::Kind::Shrank);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
#endif
}

#ifndef _WIN32
TEST_F(UnpackTest, APlantedLinkIsReplacedItselfWhetherWholeOrDangling)
{
    const auto victim = Make("victim", "a file the user cares about");
    std::filesystem::create_symlink(victim, out_ / kUnpackedMotherName);
    std::filesystem::create_symlink(Path("nowhere"), out_ / kUnpackedFatherName);

    EXPECT_EQ(UnpackEggFile(egg_, out_, true), UnpackOutcome::Unpacked);
    EXPECT_EQ(Read(victim), "a file the user cares about");
    EXPECT_FALSE(std::filesystem::exists(Path("nowhere")));
    for (const char* name : {kUnpackedMotherName, kUnpackedFatherName})
        EXPECT_EQ(std::filesystem::symlink_status(out_ / name).type(), std::filesystem::file_type::regular) << name;
    EXPECT_EQ(Read(out_ / kUnpackedMotherName), "dna2mother");
    EXPECT_EQ(Read(out_ / kUnpackedFatherName), "dna2father");
    EXPECT_EQ(Unfinished(), std::vector<std::string>{});  // none beside the victim
}

// The system lets no file grow past 20 bytes: the mother fits, the father does not.
[[noreturn]] void UnpackWithSizeLimit(const std::filesystem::path& egg, const std::filesystem::path& folder)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize{20, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
        std::_Exit(10);
    try {
        UnpackEggFile(egg, folder, true);
        std::_Exit(11);
    } catch (const EggWriteError& error) {
        std::_Exit(std::string(error.what()).find("File too large") != std::string::npos ? 1 : 12);
    }
}

TEST_F(UnpackTest, AFatherThatCannotBeWrittenLeavesTheEarlierPairAsItWas)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto egg = Path("long-father.egg");
    Created({egg, 0, 0, Make("mom.gen", "dna2mother"), Make("dad.gen", "dna2" + std::string(40, 'f'))});
    std::ofstream(out_ / kUnpackedMotherName) << "earlier mother";
    std::ofstream(out_ / kUnpackedFatherName) << "earlier father";

    EXPECT_EXIT(UnpackWithSizeLimit(egg, out_), ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(Read(out_ / kUnpackedMotherName), "earlier mother");
    EXPECT_EQ(Read(out_ / kUnpackedFatherName), "earlier father");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out_), {}), 2);
}
#endif

}  // namespace
}  // namespace hatchlex
