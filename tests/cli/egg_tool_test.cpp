/*
 * Drives RunEggTool inside the test process, with an argument list and two string streams in place
 * of a terminal, and compares the exit status, the text printed and the files left behind.
 * EggToolTest works from a scratch folder made the current one, so messages can be compared whole
 * with short relative names. Many tests first make an egg with the make command and hand it to
 * info, check or unpack; others write an egg's bytes by hand to get contents that are odd or
 * damaged. Run empties both streams first, so a run's output has to be checked or copied before
 * the next. The last test drives ProgressLine directly.
 */
#include "cli/commands.h"
#include "cli/egg_tool.h"
#include "cli/egg_summary.h"
#include "cli/progress_line.h"

#include <optional>
#include <thread>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "tests/current_folder.h"
#include "tests/formats/egg_bytes.h"
#include "tests/formats/scratch_folder.h"

namespace hatchlex {
namespace {

// The system's reasons, in its own words.
#ifdef _WIN32
const std::string kNoSuchFile = std::system_category().message(ERROR_FILE_NOT_FOUND);
// Windows tells a missing file from a missing folder on the way to it, so the two reasons are kept
// apart.
const std::string kNoSuchPath = std::system_category().message(ERROR_PATH_NOT_FOUND);
#else
// POSIX gives ENOENT for a missing file and for a missing folder on the way alike, so one text
// serves for both names.
const std::string kNoSuchFile = std::generic_category().message(ENOENT);
// Copied from the line above, so it has to stay below it: constants in one source file are
// initialised in the order they are written.
const std::string kNoSuchPath = kNoSuchFile;
#endif

// Gives a test a mother of 10 bytes, a father of 7 and the name of an egg not yet made. Those
// sizes come back in the listings, so changing the bytes in SetUp changes the expected texts too.
class EggToolTest : public testing::ScratchFolder {
protected:
    void SetUp() override
    {
        // The base goes first, since here_ is built from folder_.
        ScratchFolder::SetUp();
        here_.emplace(folder_);
        mother_ = MakeHere("mom.gen", "dna2mother");
        father_ = MakeHere("dad.gen", "dna2dad");
    }

    void TearDown() override
    {
        // Undone in the reverse order of SetUp: Windows does not remove a folder while it is a
        // process's current one.
        here_.reset();
        ScratchFolder::TearDown();
    }

    // Files are named as typed in the scratch folder, the current one.
    std::string MakeHere(const std::string& name, const std::string& bytes) const
    {
        Make(name, bytes);
        // The bare name, not a path, so it can stand both in the arguments and in the message
        // expected back.
        return name;
    }

    // Runs the program; what it printed is in out_ and err_.
    int Run(std::vector<std::string> arguments)
    {
        // Without this the text of an earlier run would still be in the streams and comparisons of
        // the whole output would fail.
        out_.str({});
        err_.str({});
        // The program's name takes the first place, as in argv. The list is taken by value, so a
        // caller's table of cases stays as it was.
        arguments.insert(arguments.begin(), "hatchlex-egg");
        return RunEggTool(arguments, out_, err_);
    }

    // Optional because it can be built only once the folder is there, and has to end before the
    // fixture itself does.
    std::optional<testing::CurrentFolder> here_;
    // egg_ is only a name: no file has it until a test makes one, which lets the tests of refusals
    // check that it still does not exist.
    std::string mother_, father_, egg_ = "first.egg";
    std::ostringstream out_, err_;
};

TEST_F(EggToolTest, MakesAnEggAndShowsItForPeopleAndScripts)
{
    // The line break in the description is stored as two bytes, CR and LF, so "Hi\nthere" takes 2
    // + 2 + 5 = 9 bytes in the egg.
    ASSERT_EQ(Run({"make", "--mother", mother_, "--father", father_, "--gender", "Female", "--picture", "16",
                   "--description", "Hi\nthere", "-o", egg_}),
              kSucceeded)
        << err_.str();
    // A make that succeeds without warnings is silent on both streams.
    EXPECT_EQ(out_.str() + err_.str(), "");

    EXPECT_EQ(Run({"info", egg_}), kSucceeded);
    // People count pictures from 1, so the stored 16 is shown as 17 of 17. The size adds up as 26
    // bytes of head, 9 of description, 4 + 10 for the mother's length and bytes, and 4 + 7 for the
    // father's: 60.
    EXPECT_EQ(out_.str(), egg_ + "\n"
                          "  Gender:      female (2)\n"
                          "  Picture:     17 of 17, blue egg paling to white at the top (stored as 16)\n"
                          "  Description: Hi\n"
                          "               there\n"
                          "  Mother:      10 bytes; its file's name begins \"mom.\"\n"
                          "  Father:      7 bytes; its file's name begins \"dad.\"\n"
                          "  Egg size:    60 bytes\n");

    EXPECT_EQ(Run({"info", "--json", egg_}), kSucceeded);
    // Scripts get the stored values: the picture as 16 and the description with its CR and LF,
    // where the listing for people breaks the line and indents the rest.
    EXPECT_EQ(out_.str(), "{\"file\":\"" + egg_ + "\",\"ok\":true,\"gender\":2,\"genderName\":\"female\",\"picture\":16,"
                          "\"pictureName\":\"blue egg paling to white at the top\",\"description\":\"Hi\\r\\nthere\","
                          "\"descriptionBytes\":9,\"mother\":{\"name\":\"mom.\",\"size\":10},"
                          "\"father\":{\"name\":\"dad.\",\"size\":7},\"fileSize\":60,\"warnings\":[],\"warningKinds\":[]}\n");
}

TEST_F(EggToolTest, CharactersTheEggCannotHoldAreNamedButTheEggIsMade)
{
    ASSERT_EQ(Run({"make", "--mother", mother_, "--description", "Größe ☃ 蛋 ☃?", "-o", egg_}), kSucceeded);
    // The snowman occurs twice but is named once, and the question mark typed by the user is not
    // named, since the egg can hold it. The warning goes to the error stream and leaves the exit
    // status at success.
    EXPECT_EQ(err_.str(),
              "hatchlex-egg: warning: the description stores these characters as '?', which the egg's "
              "code page lacks: ☃, 蛋\n");
    EXPECT_EQ(Run({"info", "--json", egg_}), kSucceeded);
    // Three characters were replaced and the fourth question mark is the one typed, hence the two
    // side by side at the end.
    EXPECT_NE(out_.str().find("\"description\":\"Größe ? ? ??\""), std::string::npos) << out_.str();
}

TEST_F(EggToolTest, ADamagedEggFailsButTheOthersAreStillShown)
{
    ASSERT_EQ(Run({"make", "--mother", mother_, "-o", egg_}), kSucceeded);
    // Only the four bytes an egg starts with, so reading fails within the head of 26 bytes.
    const std::string damaged = MakeHere("damaged.egg", "eggf");

    EXPECT_EQ(Run({"info", egg_}), kSucceeded);
    // Copied, because the next Run empties out_.
    const std::string shown = out_.str();
    // Each egg shown is set apart from the one before it, the first from nothing.
    EXPECT_EQ(Run({"info", damaged, egg_, damaged, egg_}), kFailed);
    // The blank line stands only between eggs that were shown. The damaged ones, first and third
    // in the list, add nothing to the output, not even a separator.
    EXPECT_EQ(out_.str(), shown + "\n" + shown);
    // Run again with a single damaged egg, so that err_ holds one message to compare whole.
    EXPECT_EQ(Run({"info", damaged, egg_}), kFailed);
    EXPECT_NE(out_.str().find("  Father:      none\n"), std::string::npos);
    const std::string said =
        "The egg is damaged: its head is cut short; the file has 4 bytes, an egg's head takes 26 bytes.";
    EXPECT_EQ(err_.str(), "hatchlex-egg: " + damaged + ": " + said + "\n");

    EXPECT_EQ(Run({"info", "--json", damaged, egg_}), kFailed);
    // In JSON a damaged egg still gets a line of its own, in its place in the list, so a script
    // can match lines to files.
    EXPECT_EQ(out_.str().substr(0, out_.str().find('\n')),
              "{\"file\":\"" + damaged + "\",\"ok\":false,\"kind\":\"HeadCutShort\",\"error\":\"" + said + "\"}");
    EXPECT_NE(out_.str().find("\"ok\":true"), std::string::npos);

    // The good egg is reported on the output and the damaged one on the error stream; one failure
    // is enough to fail the whole run.
    EXPECT_EQ(Run({"check", egg_, damaged}), kFailed);
    EXPECT_EQ(out_.str(), egg_ + ": ok\n");
    EXPECT_EQ(Run({"check", egg_}), kSucceeded);
}

// What the window never writes is told in words for people; for scripts,
// in the words the first release gave them, with each one's kind beside.
TEST_F(EggToolTest, WarningsAreToldInWordsAndByKind)
{
    using testing::Le32;
    using testing::Zeros;
    // Byte 4 is the gender, 5, and byte 5 the picture, 3. Bytes 6 to 12 are zero and byte 13, the
    // last of the reserved ones, is 1. Then come the mother's name, an empty father's name, a
    // description length of 0 and the mother's 4 bytes. The file ends there, without a length for
    // a father, and that brings no warning.
    const std::string odd =
        MakeHere("odd.egg", "eggf\x05\x03" + Zeros(7) + "\x01" + "mom." + Zeros(4) + Le32(0) + Le32(4) + "dna2");
    const std::string gender = "Gender 5 is none of random (0), male (1), female (2).";
    const std::string reserved = "Bytes 6 to 13, which eggs keep empty, are not empty.";

    EXPECT_EQ(Run({"info", odd}), kSucceeded);
    EXPECT_NE(out_.str().find("  Warning:     " + gender + "\n  Warning:     " + reserved + "\n"), std::string::npos)
        << out_.str();
    // Warnings do not fail a check; they follow the "ok" on the same line, in the order info lists
    // them.
    EXPECT_EQ(Run({"check", odd}), kSucceeded);
    EXPECT_EQ(out_.str(), odd + ": ok; warning: " + gender + "; warning: " + reserved + "\n");
    EXPECT_EQ(Run({"info", "--json", odd}), kSucceeded);
    // The JSON wording differs from the wording for people above, so a change to one must not
    // carry over to the other.
    EXPECT_NE(out_.str().find("\"warnings\":[\"gender 5 is none of random (0), male (1), female (2)\","
                              "\"the reserved bytes 6 to 13 are not zero\"],"
                              "\"warningKinds\":[\"UnknownGender\",\"ReservedNotZero\"]}\n"),
              std::string::npos)
        << out_.str();

    // Each kind's words in the JSON, as scripts have read them since 1.0.0.
    const std::string tail = Le32(4) + "dna2";
    // Each egg is odd in one way only, so its list holds a single warning. The values sit just
    // past the limit where there is one: gender 3 after 2, picture 17 after 16, a description of
    // 101 bytes after 100. In the fifth the father has a name but a length of 0; in the last he
    // has genetics but four zero bytes for a name.
    const std::vector<std::pair<std::string, std::string>> kinds = {
        {"eggf\x03" + Zeros(9) + "mom." + Zeros(8) + tail,
         "[\"gender 3 is none of random (0), male (1), female (2)\"],\"warningKinds\":[\"UnknownGender\"]"},
        {"eggf" + Zeros(1) + "\x11" + Zeros(8) + "mom." + Zeros(8) + tail,
         "[\"egg picture 17 is past the last one (16)\"],\"warningKinds\":[\"UnknownPicture\"]"},
        {"eggf" + Zeros(10) + "mom." + Zeros(4) + Le32(101) + std::string(101, 'd') + tail,
         "[\"the description of 101 bytes is longer than the window writes (100)\"],"
         "\"warningKinds\":[\"LongDescription\"]"},
        {"eggf" + Zeros(10) + "mom." + Zeros(8) + Le32(3) + "DNA",
         "[\"the mother's genetics do not start with \\\"dna2\\\"\"],\"warningKinds\":[\"MotherNotGenetics\"]"},
        {"eggf" + Zeros(10) + "mom." + "dad." + Zeros(4) + tail + Le32(0),
         "[\"the father's genetics do not start with \\\"dna2\\\"\"],\"warningKinds\":[\"FatherNotGenetics\"]"},
        {"eggf" + Zeros(10) + "mom." + Zeros(8) + tail + tail,
         "[\"the father's name is empty, so the game may not see the father\"],\"warningKinds\":[\"FatherUnnamed\"]"},
    };
    for (const auto& [bytes, warnings] : kinds) {
        // The same file name serves for all the cases, each one's bytes taking the place of the
        // last.
        EXPECT_EQ(Run({"info", "--json", MakeHere("kind.egg", bytes)}), kSucceeded);
        // The closing brace and line end are part of the search, so a further warning or kind
        // would make it fail.
        EXPECT_NE(out_.str().find("\"warnings\":" + warnings + "}\n"), std::string::npos) << out_.str();
    }
}

TEST_F(EggToolTest, RefusesWhatTheWindowRefusesAndKeepsEveryFile)
{
    // The opening "dna2" is compared with its case, so upper case does not pass.
    const std::string notGenetics = MakeHere("notes.gen", "DNA2 but upper case");
    const std::string kept = MakeHere("kept.egg", "an egg of before");
    const std::string huge = MakeHere("huge.gen", "dna2");
    // Exactly 4294967296 bytes, one more than a 32-bit length can say. The file keeps its "dna2"
    // start, so size is the only reason to refuse it.
    std::filesystem::resize_file(huge, std::uint64_t{1} << 32);  // sparse: costs no disk
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // In the case that writes over mother_, --force is given and still refused: it allows
    // replacing an older egg, not a file the egg is made from. The last case shows that make,
    // unlike unpack, does not create a missing folder.
    const std::vector<Case> cases = {
        {{"make", "--mother", notGenetics, "-o", egg_},
         "The mother file \"" + notGenetics + "\" is not a Vivlings 2 genetics file: it does not start with \"dna2\""},
        {{"make", "--mother", mother_, "--father", huge, "-o", egg_},
         "The father file \"" + huge + "\" is too large for an egg (4 GiB or more)"},
        {{"make", "--mother", mother_, "--father", std::string("none.gen"), "-o", egg_},
         "Unable to read the father file \"none.gen\": " + kNoSuchFile},
        {{"make", "--mother", mother_, "-o", kept},
         "The egg file \"" + kept + "\" is already there; --force replaces it"},
        {{"make", "--mother", mother_, "-o", mother_, "--force"},
         "The egg file \"" + mother_ + "\" would be written over one of its own genetics files"},
        {{"make", "--mother", mother_, "-o", std::string("no folder/x.egg")},
         "Unable to create the egg file \"no folder/x.egg\" there: " + kNoSuchPath},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(Run(c.arguments), kFailed);
        // Compared whole, so a refusal is one line, without the pointer to the help that bad usage
        // gets.
        EXPECT_EQ(err_.str(), "hatchlex-egg: " + c.error + "\n");
    }
    // Three of the refused commands named egg_ as their output, and none may leave a file there.
    EXPECT_FALSE(std::filesystem::exists(egg_));
    EXPECT_EQ(Read(kept), "an egg of before");
    EXPECT_EQ(Read(mother_), "dna2mother");

    // The command refused above, with --force added, so the flag alone makes the difference.
    EXPECT_EQ(Run({"make", "--mother", mother_, "-o", kept, "--force"}), kSucceeded);
    EXPECT_EQ(Read(kept).substr(0, 4), "eggf");
}

// Every argument is read as a player means it: after "--" every word is
// an egg, or an argument to refuse; a flag at the end is only a flag; an
// option whose value is missing says so. Bad usage names the mistake in a
// line of its own, says where help is and exits with 2.
TEST_F(EggToolTest, ArgumentsAreReadAsMeant)
{
    ASSERT_EQ(Run({"make", "--mother", mother_, "-o", "ok.egg"}), kSucceeded);
    // A value may begin with a dash: -odd.egg is taken as the name for -o. In the table below, -o
    // itself after --description counts as a missing value instead.
    ASSERT_EQ(Run({"make", "--mother", mother_, "-o", "-odd.egg"}), kSucceeded);
    MakeHere("cut.egg", "eggf");
    const std::string cut =
        "cut.egg: The egg is damaged: its head is cut short; the file has 4 bytes, an egg's head takes 26 bytes.";
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string error;  // after "hatchlex-egg: "; for bad usage, before where help is
        std::string output;
    };
    const std::string before = " (the options before a command are --help and --version)";
    const std::string needValue = " needs a value";
    // Also pinned here is which mistake is told when there are several. A second --gender is
    // reported before its bad value "x" is looked at. egg_ does not exist in this test, yet unpack
    // and info complain of the arguments, so usage is settled before a file is opened. After "--",
    // the word --json is an egg to look for, and -odd.egg before it is still checked.
    const std::vector<Case> cases = {
        {{}, kBadUsage, "a command is needed: make, info, unpack or check"},
        {{"frob"}, kBadUsage, "unknown command \"frob\"; use one of make, info, unpack or check"},
        {{"frob", "--help"}, kBadUsage, "unknown command \"frob\"; use one of make, info, unpack or check"},
        {{"--bogus"}, kBadUsage, "unknown option \"--bogus\"" + before},
        {{"-V"}, kBadUsage, "unknown option \"-V\"" + before},
        {{"--bogus", "make", "--mother", mother_, "-o", egg_}, kBadUsage, "unknown option \"--bogus\"" + before},
        {{"make", "-o", egg_}, kBadUsage, "make needs the mother's genetics file: --mother FILE"},
        {{"make", "--mother", mother_}, kBadUsage, "make needs the egg file to write: -o EGG"},
        {{"make", "--mother", mother_, "--force"}, kBadUsage, "make needs the egg file to write: -o EGG"},
        {{"make", "--mother", mother_, "--mother", mother_, "-o", egg_},
         kBadUsage,
         "--mother was given 2 times; give it once"},
        {{"make", "--mother", mother_, "-o", egg_, "--gender", "FEMALE", "--gender", "x"},
         kBadUsage,
         "--gender was given 2 times; give it once"},
        {{"make", "--mother", mother_, "-o", egg_, "--picture", "17"},
         kBadUsage,
         "--picture takes a number from 0 to 16, not \"17\""},
        {{"make", "--mother", mother_, "-o", egg_, "--picture", "3x"},
         kBadUsage,
         "--picture takes a number from 0 to 16, not \"3x\""},
        {{"make", "--mother", mother_, "-o", egg_, "--picture", "0x3"},
         kBadUsage,
         "--picture takes a number from 0 to 16, not \"0x3\""},
        {{"make", "--mother", mother_, "-o", egg_, "--gender", "f"},
         kBadUsage,
         "--gender takes random, male or female, not \"f\""},
        {{"make", "--mother", mother_, "-o", egg_, "--description", std::string(101, 'x')},
         kBadUsage,
         "--description: the description takes 101 characters in the egg, 100 at most"},
        // The limit counts what the egg holds: a line break takes two.
        {{"make", "--mother", mother_, "-o", egg_, "--description", std::string(99, 'x') + "\n"},
         kBadUsage,
         "--description: the description takes 101 characters in the egg, 100 at most"},
        {{"make", "--mother", mother_, "-o", egg_, "--bogus"}, kBadUsage, "make has no option \"--bogus\""},
        // A word the command does not take is said before what is missing.
        {{"make", "--mohter", mother_, "-o", egg_}, kBadUsage, "make has no option \"--mohter\""},
        {{"make", "--mother", mother_, "-o", egg_, "extra"}, kBadUsage, "make takes no argument \"extra\""},
        {{"make", "--mother", mother_, "-o", egg_, "--", "extra"}, kBadUsage, "make takes no argument \"extra\""},
        {{"make", "--mother", mother_, "-o", egg_, "--", "--help"}, kBadUsage, "make takes no argument \"--help\""},
        {{"make", "--mother", mother_, "-o", egg_, "--force=banana"}, kBadUsage, "--force takes no value"},
        {{"make", "--mother", mother_, "-o", "-"},
         kBadUsage,
         "make writes files that take their names only once whole, so it cannot write to standard output (\"-\"); "
         "give a name"},
        {{"make", "-o", egg_, "--mother"}, kBadUsage, "--mother" + needValue},
        {{"make", "--mother=", "-o", egg_}, kBadUsage, "--mother" + needValue},
        {{"make", "--mother", mother_, "--picture=", "-o", egg_}, kBadUsage, "--picture" + needValue},
        {{"make", "--mother", mother_, "--father=", "-o", egg_}, kBadUsage, "--father" + needValue},
        {{"make", "--mother", mother_, "--description", "-o", egg_}, kBadUsage, "--description" + needValue},
        {{"unpack", egg_, "-o"}, kBadUsage, "--output" + needValue},
        {{"unpack", egg_}, kBadUsage, "unpack needs the folder to write the genetics into: -o FOLDER"},
        {{"unpack", egg_, "-q"}, kBadUsage, "unpack needs the folder to write the genetics into: -o FOLDER"},
        {{"unpack", "-o", "folder"}, kBadUsage, "unpack needs the egg file to unpack: EGG"},
        {{"unpack", "ok.egg", "-o", "folder", "--", "x"}, kBadUsage, "unpack takes no argument \"x\""},
        {{"unpack", "--", "ok.egg", "-o", "folder"}, kBadUsage, "unpack takes no argument \"-o\""},
        {{"info"}, kBadUsage, "info needs at least one egg file: EGG..."},
        {{"info", "--json"}, kBadUsage, "info needs at least one egg file: EGG..."},
        {{"info", egg_, "--json", "--bogus"}, kBadUsage, "info has no option \"--bogus\""},
        {{"check", "ok.egg", "--", "cut.egg"}, kFailed, cut, "ok.egg: ok\n"},
        {{"check", "--", "-odd.egg", "--json"},
         kFailed,
         "--json: The egg cannot be read: " + kNoSuchFile,
         "-odd.egg: ok\n"},
        // A flag given again is still given.
        {{"make", "--mother", mother_, "--picture", "08", "-o", "08.egg", "-q", "--quiet"}, kSucceeded, ""},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const auto& argument : c.arguments)
            line += " " + argument;
        // Names the failing command line in the test's report, as the cases share the expectations
        // below.
        SCOPED_TRACE(line);
        EXPECT_EQ(Run(c.arguments), c.status);
        // The help line names a command only if the first word is one: "frob" and a leading option
        // get the general help.
        const bool command = !c.arguments.empty() && !c.arguments[0].starts_with("-") && c.arguments[0] != "frob";
        const std::string help =
            "Run \"hatchlex-egg" + (command ? " " + c.arguments[0] : "") + " --help\" for more information.\n";
        // The pointer to the help follows bad usage only; a run that fails over a file ends after
        // its error.
        EXPECT_EQ(err_.str(),
                  c.error.empty() ? "" : "hatchlex-egg: " + c.error + "\n" + (c.status == kBadUsage ? help : ""));
        EXPECT_EQ(out_.str(), c.output);
    }
    // Many of the refused commands named a real mother and this output, so a mistake has to be
    // found before writing starts.
    EXPECT_FALSE(std::filesystem::exists(egg_));
    // One refused case had a real egg to unpack and a stray word after it; even then the folder is
    // not made.
    EXPECT_FALSE(std::filesystem::exists("folder"));
    // "08" is read as a decimal number; read as octal it would be no number at all.
    EXPECT_EQ(Run({"info", "--json", "08.egg"}), kSucceeded);
    EXPECT_NE(out_.str().find("\"picture\":8,"), std::string::npos) << out_.str();

    EXPECT_EQ(Run({"--version"}), kSucceeded);
    EXPECT_EQ(out_.str(), "hatchlex-egg (Hatchlex) " HATCHLEX_VERSION "\n");
    for (const std::string command : {"make", "info", "unpack", "check"}) {
        EXPECT_EQ(Run({command, "--help"}), kSucceeded);
        EXPECT_NE(out_.str().find("Usage: hatchlex-egg " + command), std::string::npos) << out_.str();
        EXPECT_NE(out_.str().find("(required)"), std::string::npos) << out_.str();
        EXPECT_NE(out_.str().find("Exit status: 0 "), std::string::npos) << out_.str();
    }
    EXPECT_EQ(Run({"make", "--help"}), kSucceeded);
    // The first and last rows of the picture table, with the stored number beside the one people
    // count by.
    EXPECT_NE(out_.str().find("   0  picture 1 of 17, pale green-white egg"), std::string::npos);
    EXPECT_NE(out_.str().find("  16  picture 17 of 17, blue egg paling"), std::string::npos);
}

TEST_F(EggToolTest, UnpacksIntoAFolderOnlyOnceUnlessForced)
{
    ASSERT_EQ(Run({"make", "--mother", mother_, "--father", father_, "-o", egg_}), kSucceeded);
    // Neither folder exists yet, so unpack has to make both levels.
    const std::string folder = "genetics/of first";
    // Joined by the path library, so the expected text has the system's own separator before the
    // file name.
    const std::string mother = (std::filesystem::path(folder) / "mother.gen").string();
    const std::string father = (std::filesystem::path(folder) / "father.gen").string();

    EXPECT_EQ(Run({"unpack", egg_, "-o", folder}), kSucceeded);
    EXPECT_EQ(out_.str(), mother + "\n" + father + "\n");
    EXPECT_EQ(Read(mother), "dna2mother");
    EXPECT_EQ(Read(father), "dna2dad");

    // Marks the file, so that a refused unpack that wrote anyway would show.
    std::ofstream(father, std::ios::trunc) << "changed";
    EXPECT_EQ(Run({"unpack", egg_, "-o", folder}), kFailed);
    EXPECT_EQ(err_.str(), "hatchlex-egg: The folder \"" + folder
                              + "\" already holds a mother.gen or father.gen; --force replaces them\n");
    EXPECT_EQ(Read(father), "changed");
    EXPECT_EQ(Run({"unpack", egg_, "-o", folder, "--force"}), kSucceeded);
    EXPECT_EQ(Read(father), "dna2dad");

    // A failed unpack takes back the folders it made, and only those.
    std::filesystem::create_directory("kept");
    // A genetics file is not an egg, so this fails after the folder's name is known to be usable.
    // "kept" was there before and has to outlive the clean-up.
    EXPECT_EQ(Run({"unpack", mother_, "-o", std::string("kept/other")}), kFailed);
    EXPECT_NE(err_.str().find(": It is not a Vivlings 2 egg"), std::string::npos) << err_.str();
    EXPECT_TRUE(std::filesystem::is_directory("kept"));
    EXPECT_FALSE(std::filesystem::exists("kept/other"));

    // The parent named here is a file, so no folder can be made below it.
    EXPECT_EQ(Run({"unpack", egg_, "-o", mother_ + "/genetics"}), kFailed);
    EXPECT_NE(err_.str().find("Unable to create the folder \"" + mother_ + "/genetics\": "), std::string::npos)
        << err_.str();
}

TEST_F(EggToolTest, NothingFromAnEggOrANameReachesTheTerminalRaw)
{
    // A description that would retitle the terminal and clear it, a C1
    // control in the mother's name field, and a byte that is no UTF-8.
    const std::string description = "\x1B]0;owned\x07\x1B[2J";
    // Built by hand: ten zero bytes for gender, picture and reserved, four bytes of mother's name,
    // four zeros for no father, then the description's length. The length is written as one byte
    // and three zeros, which holds for this description of 14 bytes but not for one past 255. The
    // last four zeros give the mother a length of 0.
    const std::string hostile =
        MakeHere("hostile.egg", "eggf" + std::string(10, '\0') + "m\x8D\x1B" + "x" + std::string(4, '\0')
                                    + static_cast<char>(description.size()) + std::string(3, '\0') + description
                                    + std::string(4, '\0'));
    EXPECT_EQ(Run({"info", hostile}), kSucceeded) << err_.str();
    EXPECT_EQ(out_.str().find('\x1B'), std::string::npos);
    // ASCII controls are shown as \x and two digits, so the text stays readable while the terminal
    // sees no escape sequence.
    EXPECT_NE(out_.str().find("Description: \\x1B]0;owned\\x07\\x1B[2J\n"), std::string::npos) << out_.str();
    // The byte 8D is read as the character U+008D, a control beyond ASCII, and so is shown by its
    // code point instead.
    EXPECT_NE(out_.str().find("its file's name begins \"m\\u008D\\x1Bx\""), std::string::npos) << out_.str();

    // JSON escapes the controls.
    EXPECT_EQ(Run({"info", "--json", hostile}), kSucceeded);
    EXPECT_NE(out_.str().find("\"description\":\"\\u001b]0;owned\\u0007\\u001b[2J\""), std::string::npos) << out_.str();

#ifndef _WIN32
    // A name as a shell lists it may hold anything but a slash, and reaches errors too.
    EXPECT_EQ(Run({"check", "gone\x1B[2J\xFF\xED\xA0\x80.egg"}), kFailed);  // a lone byte, a surrogate's
    EXPECT_EQ(err_.str().find('\x1B'), std::string::npos);
    // ED A0 80 would encode U+D800, a surrogate, which valid UTF-8 excludes; its three bytes are
    // shown one by one, like the lone FF.
    EXPECT_NE(err_.str().find("gone\\x1B[2J\\xFF\\xED\\xA0\\x80.egg"), std::string::npos) << err_.str();
    // JSON stands U+FFFD for what is no UTF-8, so it stays valid UTF-8.
    EXPECT_EQ(Run({"info", "--json", "gone\xFF.egg"}), kFailed);
    // The file does not exist, so only the start is compared: 25 characters, up to the comma after
    // the name.
    EXPECT_EQ(out_.str().substr(0, 25), "{\"file\":\"gone\\ufffd.egg\",") << out_.str();
#endif
}

TEST_F(EggToolTest, OutputThatCannotBeWrittenIsAFailure)
{
    ASSERT_EQ(Run({"make", "--mother", mother_, "-o", egg_}), kSucceeded);
    std::ostream nowhere(nullptr);  // every write fails, as on a full disk
    // Called directly, since Run would pass out_. The egg itself is good, so the failure can come
    // only from the output.
    EXPECT_EQ(RunEggTool({"hatchlex-egg", "info", "--json", egg_}, nowhere, err_), kFailed);
    EXPECT_NE(err_.str().find("hatchlex-egg: Unable to write the output"), std::string::npos) << err_.str();
}

// A message while the progress shows starts a line of its own: the line is
// cleared first, as it is at the end. (How it fits a terminal's width is
// seen on a real one.)
TEST(ProgressLine, IsClearedBeforeAMessage)
{
    std::ostringstream err;
    // The escape character in the name is shown as four visible characters here too, and 1 of 2
    // gives 50 %.
    const std::string shown = "\rhatchlex-egg: writing \\x1B[2J.egg: 50 %";
    // Back to the line's start, a space over each of its 39 characters, and back again. The
    // leading carriage return takes no column, hence the one less.
    const std::string cleared = "\r" + std::string(shown.size() - 1, ' ') + "\r";
    {
        ProgressLine progress(err, true, "writing \x1B[2J.egg");
        // The time passes before the first Show, whose line is then expected at once.
        std::this_thread::sleep_for(std::chrono::milliseconds(1050));
        progress.Show(1, 2);
        EXPECT_EQ(err.str(), shown);
        // PrintError is given only the stream, not the progress, and still the line is cleared
        // before its text.
        PrintError(err, "Interrupted");
        EXPECT_EQ(err.str(), shown + cleared + "hatchlex-egg: Interrupted\n");
        // The numbers are those of the last Show, yet the line is expected again, since the
        // message cleared it.
        progress.Show(1, 2);
    }
    // Checked outside the block because the second clearing happens when progress is destroyed.
    EXPECT_EQ(err.str(), shown + cleared + "hatchlex-egg: Interrupted\n" + shown + cleared);
}

}  // namespace
}  // namespace hatchlex
