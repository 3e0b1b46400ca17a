#include "cli/egg_tool.h"

#include <cerrno>
#include <map>
#include <system_error>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/utf8_text.h"
#include "formats/egg_pictures.h"
#include "formats/egg_reader.h"
#include "formats/egg_text.h"

namespace hatchlex {
namespace {

constexpr const char* kProgramName = "hatchlex-egg";
constexpr std::size_t kDescriptionLimit = 100;

std::string PictureList()
{
    std::string list = "Egg pictures (--picture), numbered as the egg stores them:\n";
    for (int i = 0; i < kEggPictureCount; ++i)
        list += (i < 10 ? "   " : "  ") + std::to_string(i) + "  " + std::string(kEggPictureNames[i]) + "\n";
    return list;
}

CLI::Validator DescriptionFitsTheEgg()
{
    return CLI::Validator(
        [](const std::string& text) {
            const std::size_t length = EggDescriptionLength(text);
            return length <= kDescriptionLimit ? std::string()
                                               : "the description takes " + std::to_string(length)
                                                     + " characters in the egg, 100 at most";
        },
        "");
}

void AddMake(CLI::App& app, MakeOptions& make)
{
    auto* command = app.add_subcommand("make", "Make an egg from genetics files");
    command->add_option("--mother", make.mother, "The mother's genetics file (.gen)")->required()->option_text("FILE");
    command->add_option("--father", make.father, "The father's genetics file (.gen); none by default")
        ->option_text("FILE");
    const std::map<std::string, int> genders = {{"random", 0}, {"male", 1}, {"female", 2}};
    command->add_option("--gender", make.gender, "random (the default), male or female")
        ->transform(CLI::CheckedTransformer(genders, CLI::ignore_case))
        ->option_text("GENDER");
    command
        ->add_option("--picture", make.eggPicture,
                     "The egg picture, 0 to 16 (0, the default, is the window's first picture)")
        ->check(CLI::Range(0, kEggPictureCount - 1))
        ->option_text("0-16");
    command->add_option("--description", make.description, "What the egg says of itself, 100 characters at most")
        ->check(DescriptionFitsTheEgg())
        ->option_text("TEXT");
    command->add_option("-o,--output", make.output, "The egg file to make (.egg)")->required()->option_text("EGG");
    command->add_flag("--force", make.force, "Replace the egg file if it is already there");
    command->footer(PictureList());
}

CLI::App* AddInfo(CLI::App& app, std::vector<std::string>& eggs, bool& json)
{
    auto* command = app.add_subcommand("info", "Show what eggs hold");
    command->add_option("eggs", eggs, "Egg files")->required()->option_text("EGG...");
    command->add_flag("--json", json, "One JSON object per egg and line, for scripts");
    return command;
}

CLI::App* AddUnpack(CLI::App& app, UnpackOptions& unpack)
{
    auto* command = app.add_subcommand("unpack", std::string("Write an egg's genetics into a folder as ")
                                                     + kUnpackedMotherName + " and " + kUnpackedFatherName);
    command->add_option("egg", unpack.egg, "The egg file")->required()->option_text("EGG");
    command->add_option("-o,--output", unpack.folder, "The folder, made if need be")->required()->option_text("FOLDER");
    command->add_flag("--force", unpack.force, "Replace genetics files already in the folder");
    return command;
}

CLI::App* AddCheck(CLI::App& app, std::vector<std::string>& eggs)
{
    auto* command = app.add_subcommand("check", "Say whether eggs are whole; the exit status tells");
    command->add_option("eggs", eggs, "Egg files")->required()->option_text("EGG...");
    return command;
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
    app.footer("Each command has its own --help.\n"
               "Exit status: 0 when all went well, 1 when the command failed, 2 for bad usage.");

    MakeOptions make;
    AddMake(app, make);

    std::vector<std::string> infoEggs;
    bool json = false;
    const CLI::App* info = AddInfo(app, infoEggs, json);
    UnpackOptions unpack;
    const CLI::App* unpackCommand = AddUnpack(app, unpack);
    std::vector<std::string> checkEggs;
    const CLI::App* check = AddCheck(app, checkEggs);

    std::vector<const char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(argument.c_str());
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError& error) {
        app.exit(error, out, err);
        return error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success) ? kSucceeded : kBadUsage;
    }

    const int status = *info            ? ShowEggInfo(infoEggs, json, out, err)
                       : *unpackCommand ? UnpackEgg(unpack, out, err)
                       : *check         ? CheckEggs(checkEggs, out, err)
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
