/*
 * Tests unpacking an egg into mother.gen and father.gen, a sequence of steps guarded by a marker
 * file. The fixture writes a two-parent egg beside an empty output folder, and the tests compare
 * what an unpack returns or throws with what the folder holds afterwards. The largest test is
 * driven by a table: Fill turns its cells into files, while Outcome and Holds turn results back
 * into the table's words. Others use the progress callback to cancel or to change the disk between
 * writes, or set up links, overlong names and a size limit that make the system refuse.
 */
#include "formats/egg_unpacking.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "formats/egg_file.h"
#include "tests/formats/scratch_folder.h"
#include "tests/formats/unpack_cases.h"

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace hatchlex {
namespace {

// Keeps empty parts, so two tabs in a row still give a cell and the columns stay aligned. Empty
// text gives one empty part, never an empty list.
std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // For the last part end is npos, and the huge count left after the subtraction is cut by
        // substr to the rest of the text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + separator.size();
    }
}

// A folder's entries in the table's notation, in order: NAME=TEXT, NAME/, or -.
std::string Sorted(std::vector<std::string> entries)
{
    // Directory iteration has no fixed order, so entries are sorted before they are joined and
    // compared.
    std::sort(entries.begin(), entries.end());
    std::string joined;
    for (const auto& entry : entries)
        joined += (joined.empty() ? "" : ", ") + entry;
    return joined.empty() ? "-" : joined;
}

// Keeps the egg next to the output folder and not inside it, so that a listing of out_ shows just
// what an unpack put or left there.
class UnpackTest : public testing::ScratchFolder {
protected:
    void SetUp() override
    {
        // Comes first because Path and Make build on folder_, which the base class sets here.
        ScratchFolder::SetUp();
        egg_ = Path("both.egg");
        out_ = Path("out");
        // Each parent is 10 bytes long, which gives the total of 20 that the progress test
        // expects.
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
        // A non-fatal failure, since gtest's fatal ones return without a value and cannot be used
        // in a function that returns one.
        ADD_FAILURE() << "unpacked";
        return {};
    }

    // Creates the entries a table cell describes: "mother.gen=old, father.gen/" makes a file
    // holding "old" and an empty folder. The name ends at the first equals sign, so the text may
    // hold more of them, but not a comma followed by a space, which separates entries.
    static void Fill(const std::filesystem::path& folder, const std::string& holds)
    {
        if (holds == "-")
            return;
        for (const std::string& entry : Split(holds, ", ")) {
            if (entry.ends_with('/'))
                std::filesystem::create_directory(folder / entry.substr(0, entry.size() - 1));
            else
                std::ofstream(folder / entry.substr(0, entry.find('=')), std::ios::binary)
                    << entry.substr(entry.find('=') + 1);
        }
    }

    // The reverse of Fill: writes the folder back in the table's notation. A subfolder shows by
    // its name alone; what lies inside it is not told.
    static std::string Holds(const std::filesystem::path& folder)
    {
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            entries.push_back(entry.is_directory() ? name + "/" : name + "=" + Read(entry.path()));
        }
        return Sorted(entries);
    }

    std::filesystem::path egg_;
    std::filesystem::path out_;
};

// How an unpack ended, in the table's words.
std::string Outcome(const std::function<UnpackResult()>& unpack)
{
    try {
        switch (unpack().outcome) {
            case UnpackOutcome::Unpacked: return "unpacked";
            case UnpackOutcome::AlreadyThere: return "already there";
            case UnpackOutcome::CutShort: return "cut short";
            case UnpackOutcome::UnderWay: return "under way";
            case UnpackOutcome::Cancelled: return "cancelled";
            case UnpackOutcome::Changed: return "changed";
        }
    } catch (const EggWriteError& error) {
        // The table tells one failure from the rest: something that cannot be replaced. All other
        // kinds read as "failed".
        return error.failure().kind == WriteFailure::Kind::CannotReplace ? "in the way" : "failed";
    }
    // Reached only if the outcome is none of the values named above.
    return {};
}

// The table the web page's test reads too: each step failing, a father left
// from an earlier egg, a crash's marker, a folder in the way.
TEST_F(UnpackTest, EveryCaseOfTheProtocolEndsAsItsTableSays)
{
    // Both eggs hold "new" genetics, so files left from the table's holds column can be told from
    // freshly unpacked ones.
    const auto pair = Path("pair.egg");
    const auto mother = Path("mother.egg");
    Created({pair, 0, 0, Make("m.gen", "dna2new mother"), Make("f.gen", "dna2new father")});
    Created({mother, 0, 0, Make("m.gen", "dna2new mother")});
    std::istringstream table(kUnpackCases);
    std::vector<std::string> header;
    int number = 0;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::vector<std::string> cells = Split(line, "\t");
        // The first line that is neither blank nor a comment is the header. It is checked word for
        // word because the cells below are taken by position, and a moved column would otherwise
        // be read as another.
        if (header.empty()) {
            header = cells;
            ASSERT_EQ(header, (std::vector<std::string>{"case", "holds", "egg", "replace", "fails", "outcome", "leaves",
                                                        "then"}));
            continue;
        }
        // Must stay ahead of the indexing below: a short row would read past the end of cells.
        ASSERT_EQ(cells.size(), header.size()) << line;
        // The names are references into cells, which lives until the end of this row.
        const auto& [name, holds, egg, replace, fails, outcome, leaves, then] =
            std::tie(cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6], cells[7]);
        // A new folder for each row, so nothing one case leaves behind reaches the next.
        const auto folder = Path("case" + std::to_string(++number));
        std::filesystem::create_directory(folder);
        Fill(folder, holds);
        // Gives an I/O error for the step named in the fails cell, spelled as kind and file, such
        // as "write father.gen", and no error for the others. A cell that names no step lets the
        // unpack run undisturbed.
        const UnpackFault fault = [&fails](const UnpackStep& step) {
            const bool failing = fails == std::string(UnpackStepName(step.kind)) + " " + step.name;
            return failing ? std::make_error_code(std::errc::io_error) : std::error_code();
        };
        const auto& eggFile = egg == "pair" ? pair : mother;
        EXPECT_EQ(Outcome([&] { return UnpackEggFile(eggFile, folder, replace == "yes", {}, {}, nullptr, fault); }),
                  outcome)
            << name;
        // Both sides are sorted, so the table may list the entries in any order.
        EXPECT_EQ(Holds(folder), Sorted(leaves == "-" ? std::vector<std::string>{} : Split(leaves, ", "))) << name;
        // Unpacks again over what the first attempt left, now without replace or fault, to show
        // how the next try finds the folder.
        EXPECT_EQ(Outcome([&] { return UnpackEggFile(eggFile, folder, false); }), then) << name;
    }
    // Guards against a table that was read as empty or nearly so, where the loop would pass
    // without checking much.
    EXPECT_GT(number, 10);
}

// The order is what protects a pair: the marker goes in before anything is written and comes out
// last, and both files are written before either is placed. For an egg without a father,
// father.gen is removed instead of written and is never placed, which leaves eight steps instead
// of nine.
TEST_F(UnpackTest, TheStepsAreTheOnesTheProtocolGives)
{
    const auto names = [](bool father) {
        std::string steps;
        for (const UnpackStep& step : UnpackSteps(father))
            steps += std::string(UnpackStepName(step.kind)) + " " + step.name + "; ";
        return steps;
    };
    EXPECT_EQ(names(true),
              "look mother.gen; look father.gen; look .hatchlex-unpacking; mark .hatchlex-unpacking; write mother.gen; "
              "write father.gen; place mother.gen; place father.gen; unmark .hatchlex-unpacking; ");
    EXPECT_EQ(names(false),
              "look mother.gen; look father.gen; look .hatchlex-unpacking; mark .hatchlex-unpacking; write mother.gen; "
              "remove father.gen; place mother.gen; unmark .hatchlex-unpacking; ");
}

TEST_F(UnpackTest, CancelledOrFailedLeavesNoUnfinishedFile)
{
    EXPECT_EQ(UnpackEggFile(egg_, out_, false, [](std::uint64_t, std::uint64_t) { return false; }),
              UnpackOutcome::Cancelled);
    // Counts every entry, so a leftover marker would fail this as much as a partly written file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out_), {}), 0);

    std::uint64_t lastWritten = 0, lastTotal = 0;
    EXPECT_EQ(UnpackEggFile(egg_, out_, false,
                            [&](std::uint64_t written, std::uint64_t total) {
                                lastWritten = written;
                                lastTotal = total;
                                return true;
                            }),
              UnpackOutcome::Unpacked);
    // Mother and father together: 10 + 10 bytes.
    EXPECT_EQ(lastWritten, 20u);
    EXPECT_EQ(lastTotal, 20u);

    // Asked after the mother, after the father and once both are durable, it
    // says stop at one of these.
    for (int stopAt = 1; stopAt <= 3; ++stopAt) {
        SCOPED_TRACE(stopAt);
        const auto folder = Path("stopped" + std::to_string(stopAt));
        std::filesystem::create_directory(folder);
        int asked = 0;
        // Says go on until the call numbered stopAt. With stopAt 2 the first call compares 1 with
        // 2 and continues, the second compares 2 with 2 and stops.
        const auto stopOnce = [&](std::uint64_t, std::uint64_t) { return ++asked != stopAt; };
        EXPECT_EQ(UnpackEggFile(egg_, folder, false, stopOnce), UnpackOutcome::Cancelled);
        // Also shows that the callback is not asked again once it has said stop.
        EXPECT_EQ(asked, stopAt);
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }

    // The output folder has to exist already; unpacking does not create it.
    EXPECT_THROW(UnpackEggFile(egg_, Path("no such folder"), false), EggWriteError);
    EXPECT_FALSE(std::filesystem::exists(Path("no such folder")));
}

// What changes while the files are written is told, and the marker says
// whether a pair may be mixed.
TEST_F(UnpackTest, WhatChangesMeanwhileIsTold)
{
    const auto marker = out_ / kUnpackingMarkerName;
    // Once both files are written, another program makes a mother.gen: the unpack without replace keeps it.
    const auto otherMakesMother = [&](std::uint64_t written, std::uint64_t total) {
        // The written and total counts can be equal in more than one call, so the file is made
        // only while it is absent.
        if (written == total && !std::filesystem::exists(out_ / kUnpackedMotherName))
            Make("out/mother.gen", "another's");
        return true;
    };
    EXPECT_EQ(UnpackEggFile(egg_, out_, false, otherMakesMother), UnpackOutcome::AlreadyThere);
    EXPECT_EQ(Read(out_ / kUnpackedMotherName), "another's");
    // Neither file was placed, so no mixed pair can result and the marker is gone as well.
    EXPECT_FALSE(std::filesystem::exists(out_ / kUnpackedFatherName));
    EXPECT_FALSE(std::filesystem::exists(marker));

    // A folder made at father.gen meanwhile: the mother is in place, and the marker says the pair is not whole.
    const auto otherMakesFolder = [&](std::uint64_t written, std::uint64_t total) {
        // The folder is given something inside, so it cannot be taken away as an empty one would
        // be.
        if (written == total)
            std::filesystem::create_directories(out_ / kUnpackedFatherName / "inside");
        return true;
    };
    const WriteFailure notPlaced = FailureOf([&] { UnpackEggFile(egg_, out_, true, otherMakesFolder); });
    EXPECT_EQ(notPlaced.kind, WriteFailure::Kind::CannotPlace);
    // The failure lists what was already placed, here the mother alone, which replaced the other
    // program's file.
    EXPECT_EQ(notPlaced.inPlace, std::vector{out_ / kUnpackedMotherName});
    EXPECT_EQ(Read(out_ / kUnpackedMotherName), "dna2mother");
    EXPECT_TRUE(std::filesystem::exists(marker));

#ifndef _WIN32  // where a file held open may be cut short
    // The egg cut short once the mother is written.
    const auto folder = Path("cut");
    std::filesystem::create_directory(folder);
    bool cut = false;
    const auto cutEgg = [&](std::uint64_t, std::uint64_t) {
        // The exchange lets the cut happen in the first call only; later calls leave the egg's
        // size alone.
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
    // One link leads to a real file and one to nothing. Writing through them would overwrite the
    // victim or create "nowhere"; the checks below rule out both.
    std::filesystem::create_symlink(victim, out_ / kUnpackedMotherName);
    std::filesystem::create_symlink(Path("nowhere"), out_ / kUnpackedFatherName);

    EXPECT_EQ(UnpackEggFile(egg_, out_, true), UnpackOutcome::Unpacked);
    EXPECT_EQ(Read(victim), "a file the user cares about");
    EXPECT_FALSE(std::filesystem::exists(Path("nowhere")));
    // symlink_status looks at the entry itself. A plain status would follow a link and report its
    // target as a regular file.
    for (const char* name : {kUnpackedMotherName, kUnpackedFatherName})
        EXPECT_EQ(std::filesystem::symlink_status(out_ / name).type(), std::filesystem::file_type::regular) << name;
    EXPECT_EQ(Read(out_ / kUnpackedMotherName), "dna2mother");
    EXPECT_EQ(Read(out_ / kUnpackedFatherName), "dna2father");
    EXPECT_EQ(Unfinished(), std::vector<std::string>{});  // none beside the victim
}

// The names the system cannot look up, each told with its reason, and
// nothing written: a loop of links on the way, a path past the longest the
// system takes, a name past the longest a folder takes.
TEST_F(UnpackTest, ANameThatCannotBeLookedUpIsToldAsSuchAndNothingIsWritten)
{
    // The link's target is its own name, so following it never ends.
    std::filesystem::create_symlink("loop", Path("loop"));
    auto deep = out_;
    // Each round adds 201 bytes, a slash and 200 letters. Stopping at 3879 or more leaves at most
    // 210 letters for the last name, which a folder takes, and a round begun at 3878 or less
    // leaves at least 10.
    while (deep.native().size() + 211 < 4090)
        std::filesystem::create_directory(deep /= std::string(200, 'd'));
    std::filesystem::create_directory(deep /= std::string(4090 - deep.native().size() - 1, 'e'));
    // The folder itself still fits, but "/mother.gen" adds 11 bytes and makes 4101, past the 4096
    // that Linux allows with the closing zero.
    ASSERT_EQ(deep.native().size(), 4090u);
    const std::vector<std::pair<std::filesystem::path, std::errc>> folders = {
        {Path("loop"), std::errc::too_many_symbolic_link_levels},
        {deep, std::errc::filename_too_long},
    };
    for (const auto& [folder, reason] : folders) {
        for (const bool replace : {false, true}) {
            try {
                UnpackEggFile(egg_, folder, replace);
                ADD_FAILURE() << "unpacked into " << folder.native().size() << " bytes of folder";
            } catch (const EggWriteError& error) {
                EXPECT_EQ(error.failure().kind, WriteFailure::Kind::CannotLookUp);
                EXPECT_EQ(error.failure().file, folder / kUnpackedMotherName);
                EXPECT_EQ(error.failure().reason, reason);
            }
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(deep));

    // Writing an egg is held to the same rule. The second name is 256 + 4 = 260 bytes, over the
    // usual limit of 255 for one name.
    const std::vector<std::pair<std::filesystem::path, std::errc>> eggs = {
        {Path("loop") / "x.egg", std::errc::too_many_symbolic_link_levels},
        {Path(std::string(256, 'x') + ".egg"), std::errc::filename_too_long},
    };
    for (const auto& [output, reason] : eggs) {
        for (const bool replace : {false, true}) {
            std::error_code told;
            EggSettings settings{output, 0, 0, Make("mom.gen", "dna2mother")};
            settings.replace = replace;
            // Unlike unpacking, which throws, writing an egg returns the outcome and hands the
            // reason to the callback.
            EXPECT_EQ(WriteEggFile(settings, [&told](EggOutcome, const std::error_code& why) { told = why; }),
                      EggOutcome::CannotLookUp);
            EXPECT_EQ(told, reason) << output;
        }
    }
    EXPECT_EQ(Unfinished(), std::vector<std::string>{});
}

// The system lets no file grow past 20 bytes: the mother fits, the father does not.
[[noreturn]] void UnpackWithSizeLimit(const std::filesystem::path& egg, const std::filesystem::path& folder)
{
    // By default this signal ends the process; ignored, it lets the write fail with file_too_large
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize{20, RLIM_INFINITY};
    // The exit codes tell the endings apart: 10 the limit was not set, 11 the unpack succeeded, 12
    // it failed for another reason, 1 it failed as expected.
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
    // The mother has 10 bytes and the father 4 + 40 = 44, so a limit of 20 stops only the father.
    Created({egg, 0, 0, Make("mom.gen", "dna2mother"), Make("dad.gen", "dna2" + std::string(40, 'f'))});
    std::ofstream(out_ / kUnpackedMotherName) << "earlier mother";
    std::ofstream(out_ / kUnpackedFatherName) << "earlier father";

    // The size limit holds for a whole process, so it is set in the death test's child and leaves
    // the other tests alone.
    EXPECT_EXIT(UnpackWithSizeLimit(egg, out_), ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(Read(out_ / kUnpackedMotherName), "earlier mother");
    EXPECT_EQ(Read(out_ / kUnpackedFatherName), "earlier father");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out_), {}), 2);
}
#endif

}  // namespace
}  // namespace hatchlex
