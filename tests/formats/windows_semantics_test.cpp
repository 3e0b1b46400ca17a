// What only Windows does: files held without sharing, drive and UNC names, the
// ANSI code page and wide file names.
#ifdef _WIN32

#include <string>
#include <vector>

#include <windows.h>

#include "formats/egg_file.h"
#include "formats/egg_text.h"
#include "formats/genetics_file.h"
#include "tests/formats/scratch_folder.h"

namespace hatchlex {
namespace {

// Another program holding a file open with share mode 0.
class HeldFile {
public:
    // Opening fails if another handle to the file is already open, and the constructor reports
    // nothing: callers ask Held(). One test below counts on that failure to find out whether a
    // file is locked.
    explicit HeldFile(const std::filesystem::path& path)
        : handle_(::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldFile() { Release(); }
    bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }
    // Resetting the handle makes a second call harmless, so a test may release early and the
    // destructor still runs without closing it twice.
    void Release()
    {
        if (Held())
            ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

// Takes wide text so that names no code page can express, even ones that are invalid UTF-16, reach
// the path unchanged.
std::string Field(const std::wstring& path)
{
    const auto field = EggNameField(std::filesystem::path(path));
    return {field.begin(), field.end()};
}

class WindowsSemanticsTest : public testing::ScratchFolder {};

TEST_F(WindowsSemanticsTest, AGeneticsFileHeldByAnotherProgramIsUnreadableUntilReleased)
{
    const auto path = Make("held.gen", "dna2");
    HeldFile held(path);
    ASSERT_TRUE(held.Held());
    // The file does begin with "dna2", so the answer reflects the refused open and not the
    // contents.
    EXPECT_EQ(IsGeneticsFile(path), GeneticsCheck::Unreadable);
    held.Release();
    EXPECT_EQ(IsGeneticsFile(path), GeneticsCheck::Genetics);
}

TEST_F(WindowsSemanticsTest, AnEggHeldByAnotherProgramCannotBeCreatedAndIsNotTruncated)
{
    const auto output = Make("held.egg", "old egg");
    {
        HeldFile held(output);
        ASSERT_TRUE(held.Held());
        std::vector<EggOutcome> reported;
        EXPECT_EQ(WriteEggFile({output, 0, 0, Make("mom.gen", "dna2")},
                               [&](EggOutcome outcome, const std::error_code&) { reported.push_back(outcome); }),
                  EggOutcome::CannotCreate);
        // One report only, and with the same outcome that the call returns.
        EXPECT_EQ(reported, std::vector{EggOutcome::CannotCreate});
    }
    // Read after the block has ended, because the file could not be opened while held and would
    // have read as empty.
    EXPECT_EQ(Read(output), "old egg");
}

TEST_F(WindowsSemanticsTest, AMotherHeldElsewhereKeepsTheOldEgg)
{
    const auto mother = Make("mom.gen", "dna2");
    const auto output = Make("out.egg", "old egg");
    HeldFile held(mother);
    ASSERT_TRUE(held.Held());
    // Filled from inside the callback, so the old egg must be intact at the moment the failure is
    // reported, and not merely put back before the call returns.
    std::string duringReport;
    EXPECT_EQ(
        WriteEggFile({output, 0, 0, mother}, [&](EggOutcome, const std::error_code&) { duringReport = Read(output); }),
        EggOutcome::CannotOpenMother);
    EXPECT_EQ(duringReport, "old egg");
    EXPECT_EQ(Read(output), "old egg");
    // The failed write must not leave its own unfinished file behind either.
    EXPECT_EQ(Unfinished(), std::vector<std::string>{});
}

TEST_F(WindowsSemanticsTest, TheEggBeingWrittenIsHeldWithoutSharing)
{
    const auto output = Path("out.egg");
    std::vector<bool> othersLockedOut;
    const auto outcome = WriteEggFile(
        {output, 0, 0, Make("mom.gen", "dna2")}, [](EggOutcome, const std::error_code&) {},
        [&](std::uint64_t, std::uint64_t) {
            // Runs while the egg is being written. Each unfinished file found is opened as another
            // program would do it, and a failed open is recorded as true.
            for (const auto& name : Unfinished()) {
                HeldFile other(folder_ / name);
                othersLockedOut.push_back(!other.Held());
            }
            // Lets the write go on, so that it can end as Created.
            return true;
        });
    EXPECT_EQ(outcome, EggOutcome::Created);
    // The comparison below would also hold for an empty list, so this makes sure that at least one
    // unfinished file was met and tried.
    EXPECT_FALSE(othersLockedOut.empty());
    EXPECT_EQ(othersLockedOut, std::vector<bool>(othersLockedOut.size(), true));
}

TEST(WindowsNameField, ANameThatIsNotValidUtf16StillGivesItsField)
{
    // NTFS allows an unpaired surrogate in a name; it is no character, so '?'.
    EXPECT_EQ(Field(std::wstring(L"C:\\Eggs\\a") + wchar_t{0xD800} + L"bc.gen"), "a?bc");
}

TEST(WindowsNameField, TakesTheNameAfterTheLastBackslashSlashOrColon)
{
    EXPECT_EQ(Field(L"C:\\Eggs\\abcd.gen"), "abcd");
    // A drive without a slash means a path relative to that drive's current folder; the name
    // starts right after the colon.
    EXPECT_EQ(Field(L"C:abcd.gen"), "abcd");
    EXPECT_EQ(Field(L"C:/Eggs/ab.gen"), "ab.g");
    EXPECT_EQ(Field(L"\\\\server\\share\\abcd.gen"), "abcd");
    EXPECT_EQ(Field(L"relative\\xy"), std::string("xy\0\0", 4));
}

TEST(WindowsCodePage, UsesTheAnsiCodePageWithoutBestFit)
{
    // Stops the test on any other code page, where the bytes expected below would differ.
    ASSERT_EQ(::GetACP(), 1252u) << "these cases are written for Western European Windows";
    EXPECT_EQ(EggDescriptionBytes("café €"), "caf\xE9 \x80");
    // The d is written as \x64 because a plain d after \xF3 would be read as one more hex digit;
    // \x3F is the question mark.
    EXPECT_EQ(EggDescriptionBytes("Łódź"), "?\xF3\x64\x3F");  // Ł and ź have no byte; no look-alike L
    EXPECT_EQ(Field(L"C:\\Eggs\\\u0141abc.gen"), "?abc");
}

TEST_F(WindowsSemanticsTest, OpensUnicodeFileNamesThroughTheWideApi)
{
    // The name mixes Polish, Cyrillic and an emoji, which no single ANSI code page holds, so a
    // narrow open could not find the file.
    const auto mother = Make("Łódź ёжик 🥚.gen", "dna2ok");
    ASSERT_EQ(IsGeneticsFile(mother), GeneticsCheck::Genetics);
    const auto output = Path("яйцо 🥚.egg");
    EXPECT_EQ(WriteEggFile({output, 0, 0, mother}, [](EggOutcome, const std::error_code&) {}), EggOutcome::Created);
    // The egg is 30 bytes larger than the mother's file: the six bytes of "dna2ok" give 36.
    EXPECT_EQ(Read(output).size(), 30u + 6u);
}

}  // namespace
}  // namespace hatchlex

#endif
