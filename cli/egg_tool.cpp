#include "cli/egg_tool.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/usage_errors.h"
#include "cli/utf8_text.h"
#include "formats/egg_layout.h"
#include "formats/egg_picture_names.h"
#include "formats/egg_unpacking.h"
#include "formats/egg_text.h"

namespace hatchlex {
namespace {

constexpr const char* kProgramName = "hatchlex-egg";
constexpr const char* kExitStatusText =
    "Exit status: 0 when all went well, 1 when the command failed, 2 for bad usage.";

std::string PictureList()
{
    std::string list =
        "Egg pictures: --picture takes the number the egg stores, which is one less than the\n"
        "picture's place among the window's "
        + std::to_string(kEggPictureCount) + ":\n";
    for (int i = 0; i < kEggPictureCount; ++i)
        list += (i < 10 ? "   " : "  ") + std::to_string(i) + "  picture " + std::to_string(i + 1) + " of "
                + std::to_string(kEggPictureCount) + ", " + std::string(kEggPictureNames[i]) + "\n";
    return list;
}

// The words of make's checked values, as they were given.
struct MakeWords {
    std::string gender = "random";
    std::string picture = "0";
};

// make's values from its words, or what is wrong with one.
std::optional<std::string> TakeMakeWords(const MakeWords& words, MakeOptions& make)
{
    const std::vector<std::string> genders = {"random", "male", "female"};
    const auto gender = std::find_if(genders.begin(), genders.end(), [&words](const std::string& name) {
        return std::equal(name.begin(), name.end(), words.gender.begin(), words.gender.end(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    });
    if (gender == genders.end())
        return ChoiceMistake("--gender", "random, male or female", words.gender);
    make.gender = static_cast<int>(gender - genders.begin());
    const bool digits =
        !words.picture.empty() && words.picture.size() <= 2
        && std::all_of(words.picture.begin(), words.picture.end(), [](char c) { return c >= '0' && c <= '9'; });
    make.eggPicture = digits ? std::stoi(words.picture) : kEggPictureCount;
    if (make.eggPicture >= kEggPictureCount)
        return NumberRangeMistake("--picture", 0, kEggPictureCount - 1, words.picture);
    if (make.description) {
        if (const std::size_t length = EggDescriptionLength(*make.description); length > kDescriptionLimit)
            return "--description: the description takes " + std::to_string(length) + " characters in the egg, "
                   + std::to_string(kDescriptionLimit) + " at most";
    }
    return std::nullopt;
}

// Values are not checked by the parser, and what it finds missing is said
// by the checks after it, in words of ours.
CLI::App* AddMake(CLI::App& app, MakeOptions& make, MakeWords& words)
{
    auto* command = app.add_subcommand("make", "Make an egg from genetics files");
    command->add_option("--mother", make.mother, "The mother's genetics file (.gen)")
        ->required()
        ->option_text("FILE (required)");
    command->add_option("--father", make.father, "The father's genetics file (.gen); none by default")
        ->option_text("FILE");
    command->add_option("--gender", words.gender, "random (the default), male or female")->option_text("GENDER");
    command
        ->add_option("--picture", words.picture,
                     "The egg picture as the egg stores it, 0 to " + std::to_string(kEggPictureCount - 1)
                         + ": 0, the default, is picture 1 of " + std::to_string(kEggPictureCount))
        ->option_text("0-" + std::to_string(kEggPictureCount - 1));
    command
        ->add_option("--description", make.description,
                     "What the egg says of itself, " + std::to_string(kDescriptionLimit) + " characters at most")
        ->option_text("TEXT");
    command->add_option("-o,--output", make.output, "The egg file to make (.egg)")
        ->required()
        ->option_text("EGG (required)");
    command->add_flag("--force", make.force, "Replace the egg file if it is already there");
    command->add_flag("-q,--quiet", make.quiet, "Show no progress, even for a long write on a terminal");
    command->footer(PictureList() + "\n" + kExitStatusText);
    return command;
}

// The eggs a command was given, kept where the parser put them: ten thousand
// names copied once more would take more memory than reading the eggs.
const std::vector<std::string>& Eggs(const CLI::App& command)
{
    return command.get_option("eggs")->results();
}

void AddEggs(CLI::App& command)
{
    // One or more, as a vector of names is taken.
    command.add_option("eggs", "Egg files")
        ->expected(1, -1)
        ->allow_extra_args()
        ->required()
        ->option_text("EGG... (required)");
}

CLI::App* AddInfo(CLI::App& app, bool& json)
{
    auto* command = app.add_subcommand("info", "Show what eggs hold");
    AddEggs(*command);
    command->add_flag("--json", json, "One JSON object per egg and line, for scripts");
    command->footer("Exit status: 0 when every egg could be shown, 1 when one could not, 2 for bad usage.");
    return command;
}

CLI::App* AddUnpack(CLI::App& app, UnpackOptions& unpack)
{
    auto* command = app.add_subcommand("unpack", std::string("Write an egg's genetics into a folder as ")
                                                     + kUnpackedMotherName + " and " + kUnpackedFatherName);
    command->add_option("egg", unpack.egg, "The egg file")->required()->option_text("EGG (required)");
    command->add_option("-o,--output", unpack.folder, "The folder, made if need be")
        ->required()
        ->option_text("FOLDER (required)");
    command->add_flag("--force", unpack.force, "Replace genetics files already in the folder");
    command->add_flag("-q,--quiet", unpack.quiet, "Show no progress, even for a long unpack on a terminal");
    command->footer(kExitStatusText);
    return command;
}

CLI::App* AddCheck(CLI::App& app)
{
    auto* command = app.add_subcommand("check", "Say whether eggs are whole; the exit status tells");
    AddEggs(*command);
    command->footer("Exit status: 0 when every egg is whole, 1 when one is not, 2 for bad usage.");
    return command;
}

// A mistake on the command line: what it was, and where help is.
int BadUsage(std::ostream& err, const std::string& mistake, const std::string& command = {})
{
    PrintError(err, mistake);
    err << "Run \"" << kProgramName << (command.empty() ? "" : " " + command) << " --help\" for more information.\n";
    return kBadUsage;
}

}  // namespace

void PrintError(std::ostream& err, const std::string& text)
{
    err << kProgramName << ": " << TerminalText(text) << '\n';
}

std::string Quoted(const std::string& argument)
{
    return "\"" + argument + "\"";
}

int RunEggTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    CLI::App app("Makes, inspects and unpacks Vivlings 2 egg files.", kProgramName);
    app.set_version_flag("--version", std::string(kProgramName) + " (Hatchlex) " HATCHLEX_VERSION);
    app.require_subcommand(1);
    // A word a command does not take, or an option given twice, is said by
    // MistakeInCommand; the commands, added after, take this from the program.
    app.allow_extras();
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.footer(std::string("Each command has its own --help.\n") + kExitStatusText);

    MakeOptions make;
    MakeWords makeWords;
    const CLI::App* makeCommand = AddMake(app, make, makeWords);

    bool json = false;
    const CLI::App* info = AddInfo(app, json);
    UnpackOptions unpack;
    const CLI::App* unpackCommand = AddUnpack(app, unpack);
    const CLI::App* check = AddCheck(app);

    if (const auto mistake = MistakeBeforeTheCommand(arguments))
        return BadUsage(err, *mistake);
    std::vector<const char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(argument.c_str());
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::Success& done) {
        app.exit(done, out, err);  // --help or --version
        return kSucceeded;
    } catch (const CLI::ParseError&) {
        // Said from what the parser collected before it stopped, never in its words.
        const CLI::App& command = *app.get_subcommand(arguments[1]);
        return BadUsage(
            err,
            ParserStop(command, arguments)
                .value_or(MistakeInCommand(command).value_or(command.get_name() + " cannot take these arguments")),
            arguments[1]);
    }
    const CLI::App& command = *app.get_subcommands().front();
    std::optional<std::string> mistake = MistakeInCommand(command);
    if (!mistake && *makeCommand)
        mistake = TakeMakeWords(makeWords, make);
    if (mistake)
        return BadUsage(err, *mistake, arguments[1]);

    // Standard output is no place for an egg: one takes its name only once it is whole.
    if ((*makeCommand && make.output == "-") || (*unpackCommand && unpack.folder == "-"))
        return BadUsage(err,
                        arguments[1] + " writes files that take their names only once whole, so it cannot write "
                                       "to standard output (\"-\"); give a name",
                        arguments[1]);
    const int status = *info            ? ShowEggInfo(Eggs(*info), json, out, err)
                       : *unpackCommand ? UnpackEgg(unpack, out, err)
                       : *check         ? CheckEggs(Eggs(*check), out, err)
                                        : MakeEgg(make, err);
    // What was printed is the command's result: losing it is a failure.
    errno = 0;
    if (!out.flush()) {
        PrintError(err, "Unable to write the output: "
                            + (errno ? std::generic_category().message(errno) : std::string("the stream failed")));
        return status == kSucceeded ? kFailed : status;
    }
    return status;
}

}  // namespace hatchlex
