#include "cli/egg_tool.h"

#include <cerrno>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>
#ifndef _WIN32
#include <unistd.h>
#endif

#include "cli/commands.h"
#include "cli/progress_line.h"
#include "cli/usage_errors.h"
#include "cli/utf8_text.h"
#include "formats/egg_layout.h"
#include "formats/egg_picture_names.h"
#include "formats/egg_unpacking.h"
#include "formats/egg_text.h"

namespace hatchlex {
namespace {

constexpr const char* kExitStatusText =
    "Exit status: 0 when all went well, 1 when the command failed, 2 for bad usage.";

std::string PictureList()
{
    std::string list =
        "Egg pictures: --picture takes the number the egg stores, which is one less than the\n"
        "picture's place among the window's "
        + std::to_string(kEggPictureCount) + ":\n";
    // The padding keeps the numbers in one column: 9 gets three spaces and 10 gets two. Each line
    // shows both countings, so 9 is listed as picture 10.
    for (int i = 0; i < kEggPictureCount; ++i)
        list += (i < 10 ? "   " : "  ") + std::to_string(i) + "  picture " + std::to_string(i + 1) + " of "
                + std::to_string(kEggPictureCount) + ", " + std::string(kEggPictureNames[i]) + "\n";
    return list;
}

// A flag, which takes no value (CLI11 takes one given again as given once).
CLI::Option* AddFlag(CLI::App& command, const std::string& names, bool& flag, const std::string& description)
{
    CLI::Option* option = command.add_flag(names, flag, description);
    return option->check(NoValue(option->get_name()));
}

// An option of command with one value, and its checks: a value that is one
// of the command's options is refused before them (CLI11 runs a transform
// added last first), as the option was given none.
CLI::Option* AddValue(const CLI::App& command, CLI::Option* option)
{
    return option->transform(NotAnOption(command, option->get_name()));
}

// An egg takes its name only once it is whole, which standard output cannot do.
CLI::Validator NamedFile(const std::string& command)
{
    return {[command](std::string& value) {
                return value == "-" ? command + " writes files that take their names only once whole, so it cannot "
                                                "write to standard output (\"-\"); give a name"
                                    : std::string();
            },
            ""};
}

CLI::Validator DescriptionFits(const std::string& option)
{
    return {[option](std::string& value) {
                const std::size_t length = EggDescriptionLength(value);
                return length > kDescriptionLimit
                           ? option + ": the description takes " + std::to_string(length) + " characters in the egg, "
                                 + std::to_string(kDescriptionLimit) + " at most"
                           : std::string();
            },
            ""};
}

CLI::App* AddMake(CLI::App& app, MakeOptions& make, UsageMistakes& usage)
{
    auto* command = app.add_subcommand("make", "Make an egg from genetics files");
    usage
        .Needed(AddValue(*command, command->add_option("--mother", make.mother, "The mother's genetics file (.gen)")),
                "the mother's genetics file: --mother FILE")
        ->option_text("FILE (required)");
    AddValue(*command,
             command->add_option("--father", make.father, "The father's genetics file (.gen); none by default"))
        ->option_text("FILE");
    AddValue(*command, command->add_option("--gender", make.gender, "random (the default), male or female")
                           ->transform(OneOf("--gender", kGenderNames)))
        ->option_text("GENDER");
    AddValue(*command,
             command
                 ->add_option("--picture", make.eggPicture,
                              "The egg picture as the egg stores it, 0 to " + std::to_string(kEggPictureCount - 1)
                                  + ": 0, the default, is picture 1 of " + std::to_string(kEggPictureCount))
                 ->transform(NumberFrom("--picture", 0, kEggPictureCount - 1)))
        ->option_text("0-" + std::to_string(kEggPictureCount - 1));
    AddValue(*command, command->add_option(
                           "--description", make.description,
                           "What the egg says of itself, " + std::to_string(kDescriptionLimit) + " characters at most"))
        ->check(DescriptionFits("--description"))
        ->option_text("TEXT");
    usage
        .Needed(AddValue(*command, command->add_option("-o,--output", make.output, "The egg file to make (.egg)")),
                "the egg file to write: -o EGG")
        ->check(NamedFile("make"))
        ->option_text("EGG (required)");
    AddFlag(*command, "--force", make.force, "Replace the egg file if it is already there");
    AddFlag(*command, "-q,--quiet", make.quiet, "Show no progress, even for a long write on a terminal");
    command->footer(PictureList() + "\n" + kExitStatusText);
    return command;
}

// The eggs a command was given, kept where the parser put them: ten thousand
// names copied once more would take more memory than reading the eggs.
const std::vector<std::string>& Eggs(const CLI::App& command)
{
    // The name must match the one in AddEggs, or get_option throws. The list belongs to the
    // command, so the reference is good only while the parser lives.
    return command.get_option("eggs")->results();
}

void AddEggs(CLI::App& command, UsageMistakes& usage)
{
    // CLI11 hands the words after a command's "--" back to the program once
    // the command's positionals have their least: the least here is more than
    // any command line holds, so that they stay eggs; being needed makes it one.
    usage
        .Needed(command.add_option("eggs", "Egg files")
                    ->expected(CLI::detail::expected_max_vector_size, -1)
                    ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll),
                "at least one egg file: EGG...")
        ->option_text("EGG... (required)");
}

CLI::App* AddInfo(CLI::App& app, bool& json, UsageMistakes& usage)
{
    auto* command = app.add_subcommand("info", "Show what eggs hold");
    AddEggs(*command, usage);
    AddFlag(*command, "--json", json, "One JSON object per egg and line, for scripts");
    command->footer("Exit status: 0 when every egg could be shown, 1 when one could not, 2 for bad usage.");
    return command;
}

CLI::App* AddUnpack(CLI::App& app, UnpackOptions& unpack, UsageMistakes& usage)
{
    auto* command = app.add_subcommand("unpack", std::string("Write an egg's genetics into a folder as ")
                                                     + kUnpackedMotherName + " and " + kUnpackedFatherName);
    usage.Needed(command->add_option("egg", unpack.egg, "The egg file"), "the egg file to unpack: EGG")
        ->option_text("EGG (required)");
    usage
        .Needed(AddValue(*command, command->add_option("-o,--output", unpack.folder, "The folder, made if need be")),
                "the folder to write the genetics into: -o FOLDER")
        ->check(NamedFile("unpack"))
        ->option_text("FOLDER (required)");
    AddFlag(*command, "--force", unpack.force, "Replace genetics files already in the folder");
    AddFlag(*command, "-q,--quiet", unpack.quiet, "Show no progress, even for a long unpack on a terminal");
    command->footer(kExitStatusText);
    return command;
}

CLI::App* AddCheck(CLI::App& app, UsageMistakes& usage)
{
    auto* command = app.add_subcommand("check", "Say whether eggs are whole; the exit status tells");
    AddEggs(*command, usage);
    command->footer("Exit status: 0 when every egg is whole, 1 when one is not, 2 for bad usage.");
    return command;
}

// Where a stream keeps why a write to it failed.
int FailureSlot()
{
    static const int slot = std::ios_base::xalloc();
    return slot;
}

// What was printed is the command's result: losing it is a failure, as GNU
// tools count it. A write that failed tells, and so does the close of
// standard output, where a file system may tell of a write it could not make.
int WithOutputWritten(int status, std::ostream& out, std::ostream& err)
{
    auto reason = static_cast<int>(out.iword(FailureSlot()));
    bool written = out.good();
    if (written) {
        errno = 0;
        written = static_cast<bool>(out.flush());
        reason = errno;
    }
#ifndef _WIN32
    // Standard output closed by whoever started us is no failure when nothing was written to it.
    if (written && &out == &std::cout && ::close(STDOUT_FILENO) != 0 && errno != EBADF) {
        written = false;
        reason = errno;
    }
#endif
    if (written)
        return status;
    PrintError(
        err, "Unable to write the output" + (reason ? ": " + std::generic_category().message(reason) : std::string()));
    return status == kSucceeded ? kFailed : status;
}

}  // namespace

std::string ErrorText(const std::string& text)
{
    return std::string(kProgramName) + ": " + TerminalText(text) + "\n";
}

void PrintError(std::ostream& err, const std::string& text)
{
    ProgressLine::ClearShown(err);
    err << ErrorText(text);
}

void WriteOutput(std::ostream& out, std::string_view text)
{
    const bool good = out.good();
    errno = 0;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (good && !out)
        out.iword(FailureSlot()) = errno;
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
    app.footer(std::string("Each command has its own --help.\n") + kExitStatusText);

    UsageMistakes usage;
    MakeOptions make;
    AddMake(app, make, usage);
    bool json = false;
    const CLI::App* info = AddInfo(app, json, usage);
    UnpackOptions unpack;
    const CLI::App* unpackCommand = AddUnpack(app, unpack, usage);
    const CLI::App* check = AddCheck(app, usage);
    usage.Watch(app);

    std::vector<const char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(argument.c_str());
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::Success& done) {
        // --help or --version, unless the program took a word it does not know
        // before the command, or its own option after a command's "--".
        if (!usage.ProgramTookAMistake(app)) {
            std::ostringstream answer;
            app.exit(done, answer, err);
            WriteOutput(out, answer.str());
            return WithOutputWritten(kSucceeded, out, err);
        }
        app.exit(CLI::ExtrasError(std::vector<std::string>{}), out, err);
        return kBadUsage;
    } catch (const CLI::ParseError& mistake) {
        app.exit(mistake, out, err);
        return kBadUsage;
    }
    const int status = *info            ? ShowEggInfo(Eggs(*info), json, out, err)
                       : *unpackCommand ? UnpackEgg(unpack, out, err)
                       : *check         ? CheckEggs(Eggs(*check), out, err)
                                        : MakeEgg(make, err);
    return WithOutputWritten(status, out, err);
}

}  // namespace hatchlex
