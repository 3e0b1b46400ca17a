#include "formats/egg_unpacking.h"

#include <fstream>
#include <string>
#include <vector>

#include "formats/egg_file.h"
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
        std::_Exit(error.failure().reason == std::errc::file_too_large ? 1 : 12);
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
