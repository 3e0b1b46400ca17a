// Failures while an egg is written: each must say what went wrong, keep the
// egg that was at the output byte for byte (or leave none where there was
// none), leave no unfinished file behind and never touch the genetics files.
#include "formats/egg_file.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <gmock/gmock.h>

#include "tests/formats/scratch_folder.h"

namespace hatchlex {
namespace {

const std::string kMother = "dna2mother";
const std::string kFather = "dna2father";
const std::string kOldEgg = "eggf an egg the user had before";

class EggFaultsTest : public testing::ScratchFolder {
protected:
    EggSettings Settings()
    {
        return {Path("out.egg"), 1, 3, Make("moms.gen", kMother), Make("dads.gen", kFather), "abc"};
    }

    // A file's size and first bytes, or nothing when it is not there; enough
    // to tell a genetics file was not touched without reading 4 GiB of it.
    static std::optional<std::pair<std::uintmax_t, std::string>> Fingerprint(const std::filesystem::path& path)
    {
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        if (error)
            return std::nullopt;
        std::ifstream in(path, std::ios::binary);
        std::string head(64, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<std::size_t>(in.gcount()));
        return std::pair(size, head);
    }

    // What must hold after a failure, and while it is being reported.
    void ExpectNothingLost(const EggSettings& settings, const std::optional<std::string>& oldEgg)
    {
        EXPECT_EQ(std::filesystem::exists(settings.output), oldEgg.has_value());
        if (oldEgg) {
            EXPECT_EQ(Read(settings.output), *oldEgg);
        }
        EXPECT_EQ(Unfinished(), std::vector<std::string>{});
        EXPECT_EQ(Fingerprint(settings.mother), mother_);
        EXPECT_EQ(Fingerprint(*settings.father), father_);
    }

    // Taken once the fault is arranged.
    void TakeFingerprints(const EggSettings& settings)
    {
        mother_ = Fingerprint(settings.mother);
        father_ = Fingerprint(*settings.father);
    }

    std::optional<std::pair<std::uintmax_t, std::string>> mother_;
    std::optional<std::pair<std::uintmax_t, std::string>> father_;
};

struct Fault {
    std::string label;
    std::function<void(EggSettings&)> arrange;
    std::optional<EggOutcome> outcome;  // none: an error is raised
    EggProgress progress = {};
    WriteFailure::Kind failure = {};  // and what it tells, of which genetics file
};

TEST_F(EggFaultsTest, EveryFailureKeepsTheOldEggAndLeavesNothingBehind)
{
    const std::vector<Fault> faults = {
        {"mother gone", [](EggSettings& s) { std::filesystem::remove(s.mother); }, EggOutcome::CannotOpenMother},
        {"father gone", [](EggSettings& s) { std::filesystem::remove(*s.father); }, EggOutcome::CannotOpenFather},
        {"output is a folder",
         [this](EggSettings& s) {
             s.output = Path("folder.egg");
             std::filesystem::create_directory(s.output);
         },
         EggOutcome::CannotCreate},
        {"cancelled in the head", [](EggSettings&) {}, EggOutcome::Cancelled,
         [](std::uint64_t, std::uint64_t) { return false; }},
        {"cancelled in the father", [](EggSettings&) {}, EggOutcome::Cancelled,
         [](std::uint64_t written, std::uint64_t total) { return written + 4 < total; }},
#ifndef _WIN32
        {"mother of 4 GiB",
         [](EggSettings& s) { std::filesystem::resize_file(s.mother, std::uint64_t{1} << 32); },
         std::nullopt,
         {},
         WriteFailure::Kind::TooLarge},
        {"father cut short while copied",
         [](EggSettings& s) { s.father = "/sys/devices/system/cpu/online"; },
         std::nullopt,
         {},
         WriteFailure::Kind::Shrank},
#endif
    };
    for (const auto& fault : faults) {
        for (const bool withOldEgg : {false, true}) {
            SCOPED_TRACE(fault.label + (withOldEgg ? ", old egg" : ", no old egg"));
            std::filesystem::remove_all(folder_);
            std::filesystem::create_directories(folder_);
            auto settings = Settings();
            fault.arrange(settings);
            if (!std::filesystem::exists(*settings.father))
                continue;  // a machine without sysfs
            const std::optional<std::string> oldEgg = withOldEgg ? std::optional(kOldEgg) : std::nullopt;
            if (oldEgg && !std::filesystem::is_directory(settings.output))
                Make(settings.output.filename().string(), *oldEgg);
            else if (std::filesystem::is_directory(settings.output))
                continue;  // a folder has no old egg to keep
            TakeFingerprints(settings);
            const auto report = [&](EggOutcome, const std::error_code&) { ExpectNothingLost(settings, oldEgg); };
            if (fault.outcome) {
                EXPECT_EQ(WriteEggFile(settings, report, fault.progress), *fault.outcome);
            } else {
                try {
                    WriteEggFile(settings, report, fault.progress);
                    ADD_FAILURE() << "no error raised";
                } catch (const EggWriteError& error) {
                    EXPECT_EQ(error.failure().kind, fault.failure);
                    EXPECT_TRUE(error.failure().file == settings.mother || error.failure().file == *settings.father);
                }
            }
            ExpectNothingLost(settings, oldEgg);
        }
    }
}

#ifndef _WIN32
// How the child that writes under a size limit ends.
enum SizeLimitedWrite {
    kCreatedWhole = 0,
    kRefusedAndNothingLost = 1,
    kLimitNotSet = 10,
    kCreatedWrong = 11,
    kErrorUnexplained = 12,
    kSomethingLost = 13,
};

bool OnlyTheOldEggIsThere(const EggSettings& settings, const std::string& oldEgg)
{
    std::ifstream in(settings.output, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(settings.output.parent_path()))
        ++files;
    return bytes == oldEgg && files == 3;  // the old egg and the two genetics files
}

// The system refuses to let a file grow past `limit` bytes, as a full disk
// would; the program ignores the signal that would otherwise kill it.
void WriteWithSizeLimit(const EggSettings& settings, rlim_t limit, const std::string& oldEgg)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize{limit, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
        std::_Exit(kLimitNotSet);
    try {
        const auto outcome = WriteEggFile(settings, [](EggOutcome, const std::error_code&) {});
        const bool whole = outcome == EggOutcome::Created && std::filesystem::file_size(settings.output) == limit;
        std::_Exit(whole ? kCreatedWhole : kCreatedWrong);
    } catch (const EggWriteError& error) {
        const bool explained = error.failure().reason == std::errc::file_too_large;
        std::_Exit(!explained                                ? kErrorUnexplained
                   : !OnlyTheOldEggIsThere(settings, oldEgg) ? kSomethingLost
                                                             : kRefusedAndNothingLost);
    }
}

TEST_F(EggFaultsTest, AWriteRefusedAtAnyOffsetKeepsTheOldEgg)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto settings = Settings();
    Make("out.egg", kOldEgg);
    TakeFingerprints(settings);
    const rlim_t eggSize = 34 + 3 + 10 + 10;
    // Offsets inside the head, the description, each size field and each genetics block.
    for (rlim_t limit : {0, 1, 5, 13, 21, 25, 27, 29, 31, 35, 44, 47, 50, 56}) {
        SCOPED_TRACE(limit);
        EXPECT_EXIT(WriteWithSizeLimit(settings, limit, kOldEgg), ::testing::ExitedWithCode(kRefusedAndNothingLost),
                    "");
        ExpectNothingLost(settings, kOldEgg);
    }
    // The same limit at the egg's own size stops nothing: the failures above come from the limit.
    EXPECT_EXIT(WriteWithSizeLimit(settings, eggSize, kOldEgg), ::testing::ExitedWithCode(kCreatedWhole), "");
}
#endif

// The progress is asked after the head, after each genetics file's size and
// bytes, and once more when the egg is durable; it says stop at one of these.
TEST_F(EggFaultsTest, ACancelAtAnyStepKeepsTheOldEggAndWritesNoMore)
{
    const auto settings = Settings();
    Make("out.egg", kOldEgg);
    TakeFingerprints(settings);
    for (int stopAt = 1; stopAt <= 6; ++stopAt) {
        SCOPED_TRACE(stopAt);
        int asked = 0;
        const auto stopOnce = [&](std::uint64_t, std::uint64_t) { return ++asked != stopAt; };
        EXPECT_EQ(WriteEggFile(
                      settings, [](EggOutcome, const std::error_code&) {}, stopOnce),
                  EggOutcome::Cancelled);
        EXPECT_EQ(asked, stopAt);
        ExpectNothingLost(settings, kOldEgg);
    }
}

TEST_F(EggFaultsTest, AReportThatThrowsStillLeavesNothingBehind)
{
    auto settings = Settings();
    Make("out.egg", kOldEgg);
    std::filesystem::remove(*settings.father);
    TakeFingerprints(settings);
    EXPECT_THROW(
        WriteEggFile(settings, [](EggOutcome, const std::error_code&) { throw std::runtime_error("interrupted"); }),
        std::runtime_error);
    ExpectNothingLost(settings, kOldEgg);
}

TEST_F(EggFaultsTest, WithoutReplaceAnEggMadeMeanwhileIsKept)
{
    auto settings = Settings();
    settings.replace = false;
    TakeFingerprints(settings);
    // Another program makes the same name while this egg is written.
    const auto otherMakes = [&](std::uint64_t, std::uint64_t) {
        if (!std::filesystem::exists(settings.output))
            Make("out.egg", kOldEgg);
        return true;
    };
    std::vector<EggOutcome> reported;
    EXPECT_EQ(
        WriteEggFile(
            settings, [&](EggOutcome outcome, const std::error_code&) { reported.push_back(outcome); }, otherMakes),
        EggOutcome::AlreadyThere);
    EXPECT_EQ(reported, std::vector{EggOutcome::AlreadyThere});
    ExpectNothingLost(settings, kOldEgg);
}

#ifndef _WIN32
// As an ordinary user in a folder that may be written but not read, as a
// shared drop folder is: the egg is in place and durable, and told so.
TEST_F(EggFaultsTest, AFolderThatCannotBeReadStillTakesTheEggAsCreated)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as another user needs root";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr uid_t kUser = 65534;
    const auto settings = Settings();
    Make("out.egg", kOldEgg);
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        ASSERT_EQ(::chown(entry.path().c_str(), kUser, kUser), 0);
    ASSERT_EQ(::chown(folder_.c_str(), kUser, kUser), 0);
    ASSERT_EQ(::chmod(folder_.c_str(), 0333), 0);

    EXPECT_EXIT(
        {
            if (::setgid(kUser) != 0 || ::setuid(kUser) != 0)
                std::_Exit(10);
            bool told = false;
            const auto outcome = WriteEggFile(
                settings, [](EggOutcome, const std::error_code&) {}, {}, [&told](const FileNotice&) { told = true; });
            std::_Exit(outcome == EggOutcome::Created && !told ? 0 : 11);
        },
        ::testing::ExitedWithCode(0), "");
    ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
    EXPECT_EQ(Read(settings.output).substr(0, 4), "eggf");
    EXPECT_EQ(Unfinished(), std::vector<std::string>{});
}
#endif

}  // namespace
}  // namespace hatchlex
