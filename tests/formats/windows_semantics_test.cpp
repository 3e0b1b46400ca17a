// What only Windows does: files held without sharing, drive and UNC names, the
// ANSI code page and wide file names.
#ifdef _WIN32

#include <string>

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
    explicit HeldFile(const std::filesystem::path& path)
        : handle_(::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldFile() { Release(); }
    bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }
    void Release()
    {
        if (Held())
            ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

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
                               [&](EggOutcome outcome) { reported.push_back(outcome); }),
                  EggOutcome::CannotCreate);
        EXPECT_EQ(reported, std::vector{EggOutcome::CannotCreate});
    }
    EXPECT_EQ(Read(output), "old egg");
}

TEST_F(WindowsSemanticsTest, APartialEggIsDeletedAfterAMotherHeldElsewhere)
{
    const auto mother = Make("mom.gen", "dna2");
    HeldFile held(mother);
    ASSERT_TRUE(held.Held());
    const auto output = Path("out.egg");
    bool onDiskDuringReport = false;
    EXPECT_EQ(WriteEggFile({output, 0, 0, mother},
                           [&](EggOutcome) { onDiskDuringReport = std::filesystem::exists(output); }),
              EggOutcome::CannotOpenMother);
    EXPECT_TRUE(onDiskDuringReport);
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(WindowsSemanticsTest, TheEggHoldsItsOutputWithoutSharing)
{
    // While the writer reports, its egg is open without sharing: nobody else can open it.
    const auto output = Path("out.egg");
    bool othersLockedOut = false;
    WriteEggFile({output, 0, 0, Path("missing.gen")}, [&](EggOutcome) {
        HeldFile other(output);
        othersLockedOut = !other.Held();
    });
    EXPECT_TRUE(othersLockedOut);
}

TEST(WindowsNameField, TakesTheNameAfterTheLastBackslashSlashOrColon)
{
    EXPECT_EQ(Field(L"C:\\Eggs\\abcd.gen"), "abcd");
    EXPECT_EQ(Field(L"C:abcd.gen"), "abcd");
    EXPECT_EQ(Field(L"C:/Eggs/ab.gen"), "ab.g");
    EXPECT_EQ(Field(L"\\\\server\\share\\abcd.gen"), "abcd");
    EXPECT_EQ(Field(L"relative\\xy"), std::string("xy\0\0", 4));
}

TEST(WindowsCodePage, UsesTheAnsiCodePageWithoutBestFit)
{
    ASSERT_EQ(::GetACP(), 1252u) << "these cases are written for Western European Windows";
    EXPECT_EQ(EggDescriptionBytes("café €"), "caf\xE9 \x80");
    EXPECT_EQ(EggDescriptionBytes("Łódź"), "?\xF3\x64\x3F");  // Ł and ź have no byte; no look-alike L
    EXPECT_EQ(Field(L"C:\\Eggs\\\u0141abc.gen"), "?abc");
}

TEST_F(WindowsSemanticsTest, OpensUnicodeFileNamesThroughTheWideApi)
{
    const auto mother = Make("Łódź ёжик 🥚.gen", "dna2ok");
    ASSERT_EQ(IsGeneticsFile(mother), GeneticsCheck::Genetics);
    const auto output = Path("яйцо 🥚.egg");
    EXPECT_EQ(WriteEggFile({output, 0, 0, mother}, [](EggOutcome) {}), EggOutcome::Created);
    EXPECT_EQ(Read(output).size(), 30u + 6u);
}

}  // namespace
}  // namespace hatchlex

#endif
