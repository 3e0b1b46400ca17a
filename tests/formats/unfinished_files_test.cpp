// What an interrupted write leaves behind, and what a later write clears away.
#include "formats/unfinished_files.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <gmock/gmock.h>

#include "formats/egg_file.h"
#include "tests/formats/scratch_folder.h"

namespace hatchlex {
namespace {

using ::testing::UnorderedElementsAreArray;

class UnfinishedFilesTest : public testing::ScratchFolder {
protected:
    EggSettings Settings() { return {Path("out.egg"), 0, 0, Make("moms.gen", "dna2mother")}; }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // A file as a write cut short long ago leaves it.
    std::filesystem::path MakeOld(std::string_view name)
    {
        const auto path = Make(name, "eggf half an egg");
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        return path;
    }
};

// How another program holds a file it writes: unshared on Windows; locked
// with flock, or with a POSIX lock (fcntl, lockf), elsewhere.
enum class Hold { Flock, PosixLock };

class HeldFile {
public:
    explicit HeldFile(const std::filesystem::path& path, [[maybe_unused]] Hold hold = Hold::Flock)
    {
#ifdef _WIN32
        handle_ = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_NE(handle_, INVALID_HANDLE_VALUE);
#else
        fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        EXPECT_EQ(hold == Hold::Flock ? ::flock(fd_, LOCK_EX) : ::fcntl(fd_, F_SETLK, &lock), 0);
#endif
    }
    ~HeldFile()
    {
#ifdef _WIN32
        ::CloseHandle(handle_);
#else
        ::close(fd_);
#endif
    }

private:
#ifdef _WIN32
    HANDLE handle_;
#else
    int fd_;
#endif
};

TEST_F(UnfinishedFilesTest, OnlyOurOwnNamesCount)
{
    for (const std::string_view name : {"out.egg.hatchlex-unfinished-abc12345", "x.hatchlex-unfinished-00000000"})
        EXPECT_TRUE(IsUnfinishedName(name)) << name;
    for (const std::string_view name : {".hatchlex-unfinished-abc12345", "out.egg.hatchlex-unfinished-ABC12345",
                                        "out.egg.hatchlex-unfinished-abc1234", "out.egg.hatchlex-unfinished-abc123456",
                                        "out.egg.hatchlex-unfinished-abc_1234", "out.egg"})
        EXPECT_FALSE(IsUnfinishedName(name)) << name;
}

TEST_F(UnfinishedFilesTest, AWriteClearsWhatCrashedWritesLeftAndNothingElse)
{
    MakeOld("first.egg.hatchlex-unfinished-a1b2c3d4");
    MakeOld("mother.gen.hatchlex-unfinished-zzzz0000");
    const HeldFile live(MakeOld("second.egg.hatchlex-unfinished-e5f6g7h8"));
    const HeldFile locked(MakeOld("third.egg.hatchlex-unfinished-l0ck3d00"), Hold::PosixLock);
    Make("just-made.egg.hatchlex-unfinished-00000001", "a write between making and locking its file");
    MakeOld("notes.txt.hatchlex-unfinished-ABCDEFGH");
    MakeOld("notes.txt.hatchlex-unfinished-old");
    std::filesystem::create_directory(Path("folder.hatchlex-unfinished-abcdefgh"));
    const std::vector<std::string> kept = {"moms.gen",
                                           "out.egg",
                                           "second.egg.hatchlex-unfinished-e5f6g7h8",
                                           "third.egg.hatchlex-unfinished-l0ck3d00",
                                           "just-made.egg.hatchlex-unfinished-00000001",
                                           "notes.txt.hatchlex-unfinished-ABCDEFGH",
                                           "notes.txt.hatchlex-unfinished-old",
                                           "folder.hatchlex-unfinished-abcdefgh"};
#ifndef _WIN32
    const auto linkTarget = MakeOld("linked.egg.hatchlex-unfinished-l1n2k3e4");
    std::filesystem::rename(linkTarget, Path("elsewhere"));
    std::filesystem::create_symlink(Path("elsewhere"), linkTarget);
    const auto pipe = Path("pipe.egg.hatchlex-unfinished-p1p2p3p4");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::last_write_time(pipe, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
#endif

    EXPECT_EQ(WriteEggFile(Settings(), [](EggOutcome, const std::error_code&) {}), EggOutcome::Created);

    std::vector<std::string> expected = kept;
#ifndef _WIN32
    expected.insert(expected.end(),
                    {"elsewhere", "linked.egg.hatchlex-unfinished-l1n2k3e4", "pipe.egg.hatchlex-unfinished-p1p2p3p4"});
#endif
    EXPECT_THAT(Names(), UnorderedElementsAreArray(expected));
}

// An egg never takes a name that only unfinished files have: the next write
// into the folder would take it for one and remove it.
TEST_F(UnfinishedFilesTest, NamesOfUnfinishedFilesAreNoOutput)
{
    EggSettings settings = Settings();
    settings.output = Path("out.egg.hatchlex-unfinished-abcdefgh");
    std::error_code told;
    EXPECT_EQ(WriteEggFile(settings, [&told](EggOutcome, const std::error_code& why) { told = why; }),
              EggOutcome::CannotCreate);
    EXPECT_NE(told.message().find("kept for files still being written"), std::string::npos) << told.message();
    EXPECT_THAT(Names(), UnorderedElementsAreArray({"moms.gen"}));
}

#ifndef _WIN32
// The unfinished file's name fits the folder however long the egg's is:
// replacing an egg whose name is near the longest works as making one does.
// (Windows' paths end at 260 characters before its names do.)
TEST_F(UnfinishedFilesTest, EggsWithTheLongestNamesAreReplaced)
{
    for (const std::size_t length : {227u, 250u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 6, 'e') + "\u00e9.egg";  // a character cut nowhere
        EggSettings settings = Settings();
        settings.output = Path(name);
        for (int time = 0; time < 2; ++time) {
            EXPECT_EQ(
                WriteEggFile(settings, [](EggOutcome, const std::error_code& why) { ADD_FAILURE() << why.message(); }),
                EggOutcome::Created);
        }
        EXPECT_TRUE(std::filesystem::exists(settings.output));
        EXPECT_EQ(Names().size(), 2u);
        std::filesystem::remove(settings.output);
    }
}
#endif

#ifdef __linux__
// Killed in the middle of the egg, as by SIGKILL or a power cut: where the
// file system has unnamed files, not one name is left behind.
TEST_F(UnfinishedFilesTest, AWriteKilledHalfwayLeavesNoName)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Make("moms.gen", "dna2" + std::string(1 << 20, 'm'));
    const auto before = Names();
    EXPECT_EXIT(WriteEggFile(
                    Settings(), [](EggOutcome, const std::error_code&) {},
                    [](std::uint64_t written, std::uint64_t) {
                        if (written > 0)
                            std::_Exit(3);
                        return true;
                    }),
                ::testing::ExitedWithCode(3), "");
    EXPECT_THAT(Names(), UnorderedElementsAreArray(before));
}
#endif

}  // namespace
}  // namespace hatchlex
