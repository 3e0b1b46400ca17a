// Failures in the middle of writing an egg: each must raise an error that
// says what went wrong and leave no egg behind.
#include "formats/egg_file.h"

#include <cstdlib>
#include <string>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <gmock/gmock.h>

#include "tests/formats/egg_bytes.h"
#include "tests/formats/scratch_folder.h"

namespace hatchlex {
namespace {

using ::testing::HasSubstr;

class EggFaultsTest : public testing::ScratchFolder {
protected:
    EggSettings Settings()
    {
        return {Path("out.egg"), 1, 3, Make("moms.gen", "dna2mother"), Make("dads.gen", "dna2father"), "abc"};
    }

    static void IgnoreReport(EggOutcome) {}
};

#ifndef _WIN32
// How the child that writes under a size limit ends.
enum SizeLimitedWrite {
    kCreatedWhole = 0,
    kRefusedAndCleanedUp = 1,
    kLimitNotSet = 10,
    kCreatedWrong = 11,
    kErrorUnexplained = 12,
    kPartialEggLeft = 13,
};

// The system refuses to let the egg grow past `limit` bytes, as a full disk would.
void WriteWithSizeLimit(const EggSettings& settings, rlim_t limit)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize{limit, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
        std::_Exit(kLimitNotSet);
    try {
        const auto outcome = WriteEggFile(settings, [](EggOutcome) {});
        const bool whole = outcome == EggOutcome::Created && std::filesystem::file_size(settings.output) == limit;
        std::_Exit(whole ? kCreatedWhole : kCreatedWrong);
    } catch (const EggWriteError& error) {
        const bool explained = std::string(error.what()).find("File too large") != std::string::npos;
        std::_Exit(!explained                               ? kErrorUnexplained
                   : std::filesystem::exists(settings.output) ? kPartialEggLeft
                                                              : kRefusedAndCleanedUp);
    }
}

TEST_F(EggFaultsTest, AWriteRefusedAtAnyOffsetLeavesNoEgg)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto settings = Settings();
    const rlim_t eggSize = 34 + 3 + 10 + 10;
    // Offsets inside the head, the description, each size field and each genetics block.
    for (rlim_t limit : {0, 1, 5, 13, 21, 25, 27, 29, 31, 35, 44, 47, 50, 56}) {
        SCOPED_TRACE(limit);
        EXPECT_EXIT(WriteWithSizeLimit(settings, limit), ::testing::ExitedWithCode(kRefusedAndCleanedUp), "");
        EXPECT_FALSE(std::filesystem::exists(settings.output));
    }
    // The same limit at the egg's own size stops nothing: the failures above come from the limit.
    EXPECT_EXIT(WriteWithSizeLimit(settings, eggSize), ::testing::ExitedWithCode(kCreatedWhole), "");
}

TEST_F(EggFaultsTest, AGeneticsFileShorterThanItsSizeIsAnError)
{
    // Kernel attribute files claim a page of size and hold a few bytes, like a
    // genetics file cut short while it is copied.
    const std::filesystem::path shrinking = "/sys/devices/system/cpu/online";
    if (!std::filesystem::exists(shrinking))
        GTEST_SKIP() << "no sysfs here";
    auto settings = Settings();
    settings.father = shrinking;
    try {
        WriteEggFile(settings, IgnoreReport);
        FAIL() << "no error raised";
    } catch (const EggWriteError& error) {
        EXPECT_THAT(error.what(), HasSubstr("became shorter"));
        EXPECT_THAT(error.what(), HasSubstr(shrinking.string()));
    }
    EXPECT_FALSE(std::filesystem::exists(settings.output));
}

TEST_F(EggFaultsTest, AGeneticsFileOf4GiBOrMoreIsRefusedBeforeCopying)
{
    auto settings = Settings();
    {
        const int fd = ::open(settings.mother.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t{1} << 32), 0);  // sparse: costs no disk
        ::close(fd);
    }
    try {
        WriteEggFile(settings, IgnoreReport);
        FAIL() << "no error raised";
    } catch (const EggWriteError& error) {
        EXPECT_THAT(error.what(), HasSubstr("too large for an egg"));
        EXPECT_THAT(error.what(), HasSubstr("moms.gen"));
    }
    EXPECT_FALSE(std::filesystem::exists(settings.output));
}
#endif

TEST_F(EggFaultsTest, AReportThatThrowsStillLeavesNoEgg)
{
    auto settings = Settings();
    std::filesystem::remove(*settings.father);
    EXPECT_THROW(WriteEggFile(settings, [](EggOutcome) { throw std::runtime_error("interrupted"); }),
                 std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(settings.output));
}

}  // namespace
}  // namespace hatchlex
