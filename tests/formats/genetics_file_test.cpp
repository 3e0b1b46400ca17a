/*
 * Checks how files are recognised by their first bytes and how names are judged and derived from
 * the .gen extension. The file tests run tables of real files, folders, pipes and devices from a
 * scratch folder against IsGeneticsFile, which gives a verdict, and IdentifyFile, which also gives
 * the reason a file cannot be used. Platform blocks add rows for things that exist on one system
 * only. The name tests at the end work on paths alone and touch no disk.
 */
#include "formats/genetics_file.h"

#include "formats/file_extension.h"
#include "formats/file_kind.h"

#include <functional>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "tests/current_folder.h"
#include "tests/formats/scratch_folder.h"

namespace hatchlex {
namespace {

using testing::ScratchFolder;

// One row of the table. The file is built by make when its row runs, not when the table is filled,
// so rows can reuse one file name.
struct GeneticsCase {
    std::string label;
    std::function<std::filesystem::path(ScratchFolder&)> make;
    GeneticsCheck expected;
};

class GeneticsFileTest : public ScratchFolder {
public:
    // Writes x.gen anew each time, cutting off what an earlier row left, so a huge file from one
    // row does not carry its size into the next.
    std::filesystem::path MakeFile(std::string_view bytes) { return Make("x.gen", bytes); }
    // Growing a file this way keeps its first bytes and lets the added part read as zeros, so the
    // magic stays in front.
    static std::filesystem::path Sized(const std::filesystem::path& file, std::uint64_t size)
    {
        std::filesystem::resize_file(file, size);
        return file;
    }
};

// Where two verdicts could apply, the first bytes come before the size: "DNA2" in a file of 4 GiB
// is no genetics, while "dna2" one byte past the limit is too large. What is not a regular file is
// unreadable, even a pipe with the right bytes waiting in it.
TEST_F(GeneticsFileTest, TellsGeneticsFromEverythingElse)
{
    const std::vector<GeneticsCase> cases = {
        {"missing", [](ScratchFolder&) { return std::filesystem::path("/no/such/folder/x.gen"); },
         GeneticsCheck::Unreadable},
        {"empty path", [](ScratchFolder&) { return std::filesystem::path(); }, GeneticsCheck::Unreadable},
        {"empty file", [this](ScratchFolder&) { return MakeFile(""); }, GeneticsCheck::NotGenetics},
        {"three bytes", [this](ScratchFolder&) { return MakeFile("dna"); }, GeneticsCheck::NotGenetics},
        {"upper case", [this](ScratchFolder&) { return MakeFile("DNA2rest"); }, GeneticsCheck::NotGenetics},
        {"near miss", [this](ScratchFolder&) { return MakeFile("dna3"); }, GeneticsCheck::NotGenetics},
        {"exactly the magic", [this](ScratchFolder&) { return MakeFile("dna2"); }, GeneticsCheck::Genetics},
        {"magic and more", [this](ScratchFolder&) { return MakeFile(std::string("dna2\0\xff anything", 14)); },
         GeneticsCheck::Genetics},
        // Sparse: nothing of their size is written.
        {"the largest an egg holds", [this](ScratchFolder&) { return Sized(MakeFile("dna2"), kLargestGeneticsInEgg); },
         GeneticsCheck::Genetics},
        {"too large for an egg", [this](ScratchFolder&) { return Sized(MakeFile("dna2"), kLargestGeneticsInEgg + 1); },
         GeneticsCheck::TooLarge},
        {"too large, but no genetics",
         [this](ScratchFolder&) { return Sized(MakeFile("DNA2"), std::uint64_t{1} << 32); },
         GeneticsCheck::NotGenetics},
        {"folder named .gen",
         [this](ScratchFolder&) {
             std::filesystem::create_directory(Path("folder.gen"));
             return Path("folder.gen");
         },
         GeneticsCheck::Unreadable},
#ifndef _WIN32
        // Opening a pipe for reading would wait for a writer forever.
        {"pipe",
         [this](ScratchFolder&) {
             ::mkfifo(Path("pipe.gen").c_str(), 0600);
             return Path("pipe.gen");
         },
         GeneticsCheck::Unreadable},
        {"pipe with genetics waiting in it", [this](ScratchFolder&) { return MakePipe("full.gen", "dna2 genes"); },
         GeneticsCheck::Unreadable},
        {"device", [](ScratchFolder&) { return std::filesystem::path("/dev/zero"); }, GeneticsCheck::Unreadable},
        {"empty device", [](ScratchFolder&) { return std::filesystem::path("/dev/null"); }, GeneticsCheck::Unreadable},
#endif
#ifdef _WIN32
        {"device", [](ScratchFolder&) { return std::filesystem::path("NUL"); }, GeneticsCheck::Unreadable},
#endif
#ifdef __linux__
        // A regular file whose every read fails (EIO): what cannot be read far enough is no genetics.
        {"read fails", [](ScratchFolder&) { return std::filesystem::path("/proc/self/mem"); },
         GeneticsCheck::NotGenetics},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Makes the file and checks it in one step, before the next row can overwrite it.
        EXPECT_EQ(IsGeneticsFile(c.make(*this)), c.expected);
    }
}

// Files given to the program are known by their first bytes, whatever their
// names; what cannot be used says why.
TEST_F(GeneticsFileTest, IdentifiesFilesByTheirFirstBytes)
{
    struct Case {
        std::string label;
        std::filesystem::path path;
        FileKind expected;
        // Left at zero where a row expects no particular error code.
        std::errc why{};
    };
    // Made ahead of the table, whose rows, unlike those of the test above, create their files
    // while it is being filled. All of them exist at once, so each needs a name of its own.
    std::filesystem::create_directory(Path("folder.egg"));
    const std::vector<Case> cases = {
        {"egg under another name", Make("misnamed-egg.dat", "eggf\x01\x02"), FileKind::Egg},
        {"genetics under another name", Make("notes.txt", "dna2 genes"), FileKind::Genetics},
        {"egg name, other bytes", Make("x.egg", "PK\x03\x04 a Python egg"), FileKind::Other},
        {"three bytes", Make("short.egg", "egg"), FileKind::Other},
        {"empty", Make("empty.gen", ""), FileKind::Other},
        {"missing", Path("missing.gen"), FileKind::Unusable, std::errc::no_such_file_or_directory},
        {"folder", Path("folder.egg"), FileKind::Unusable, std::errc::is_a_directory},
#ifndef _WIN32
        {"pipe", MakePipe("pipe.egg", "eggf"), FileKind::Unusable},
#endif
#ifdef __linux__
        {"read fails", "/proc/self/mem", FileKind::Unusable, std::errc::io_error},
#endif
#ifdef _WIN32
        {"device", "NUL", FileKind::Unusable},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::error_code why;
        EXPECT_EQ(IdentifyFile(c.path, why), c.expected);
        // An error code is set exactly when the file is unusable; a file of another kind is an
        // answer, not an error.
        EXPECT_EQ(static_cast<bool>(why), c.expected == FileKind::Unusable);
#ifdef _WIN32  // Windows gives its own codes, but a folder is told as one
        const bool sameCode = c.why == std::errc::is_a_directory;
#else
        // Rows that name a code are compared with it. The pipe row names none, so for it only the
        // presence of an error is checked.
        const bool sameCode = c.why != std::errc{};
#endif
        if (sameCode) {
            EXPECT_EQ(why, c.why) << why.message();
        }
    }
}

TEST_F(GeneticsFileTest, AcceptsUnicodeNamesAndRelativePaths)
{
    EXPECT_EQ(IsGeneticsFile(Make("Łódź ёжик 🥚.gen", "dna2")), GeneticsCheck::Genetics);

    Make("here.gen", "dna2");
    // The bare name below is looked up in the current folder, so this has to stand before the
    // check and last until the end of the test.
    const testing::CurrentFolder inFolder(folder_);
    EXPECT_EQ(IsGeneticsFile("here.gen"), GeneticsCheck::Genetics);
}

}  // namespace
}  // namespace hatchlex

namespace hatchlex {
namespace {

// The extension runs from the last dot of the file name, so "b.gen.txt" does not count, nor does a
// dot in a folder's name. A file called just ".gen" does count, although std::filesystem gives
// such a name no extension. Bytes outside ASCII match no letter.
TEST(HasExtension, ComparesTheNamesLastDotOnInAnyCase)
{
    const std::vector<std::pair<std::string, bool>> cases = {
        {"/a/b.gen", true},      {"/a/B.GEN", true},           {"/a/b.Gen", true}, {".gen", true},
        {"/a/b.gen.txt", false}, {"/a/b.txt", false},          {"/a/bgen", false}, {"/a.gen/b", false},
        {"/a/b.gene", false},    {"/a/b.ge", false},           {"/a/b.", false},   {"", false},
        {"/a/b.g\xC9n", false},  {"/a/b.\xE7\xE5\xEE", false},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(HasExtension(path, ".gen"), expected);
    }
}

// Only a final .gen is swapped, in any case: "Rosa.gen.gen" gives "Rosa.gen.egg". Any other ending
// stays and gets .egg after it, as in "Rosa.txt.egg". The folder is dropped, and where no name
// remains, as for ".gen" or a path ending in a slash, the result is "egg.egg".
TEST(EggNameFor, TakesTheMothersNameWithEggForGen)
{
    const std::vector<std::pair<std::u8string, std::u8string>> cases = {
        {u8"/a/Rosa.gen", u8"Rosa.egg"},       {u8"/a/Rosa.GEN", u8"Rosa.egg"}, {u8"Rosa.gen.gen", u8"Rosa.gen.egg"},
        {u8"/a/Rosa.txt", u8"Rosa.txt.egg"},   {u8"/a/Rosa", u8"Rosa.egg"},     {u8"/a.gen/Rosa", u8"Rosa.egg"},
        {u8"/a/Rosé 中.gen", u8"Rosé 中.egg"}, {u8"/a/.gen", u8"egg.egg"},      {u8"/a/", u8"egg.egg"},
    };
    for (const auto& [mother, egg] : cases) {
        const std::filesystem::path name = EggNameFor(std::filesystem::path(mother));
        // Compared as paths, so names outside ASCII are matched in the platform's own encoding.
        EXPECT_TRUE(name == std::filesystem::path(egg)) << name << " for " << std::filesystem::path(mother);
    }
}

}  // namespace
}  // namespace hatchlex
