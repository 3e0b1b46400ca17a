/*
 * Puts command line mistakes into plain words. MistakeBeforeTheCommand looks at the first argument
 * by itself, before a command is known; PlainUsageError takes the parser's message for a known
 * command and recognises it by its wording. The patterns therefore depend on the parser's exact
 * phrases, and text that matches none is passed on unchanged.
 */
#include "cli/usage_errors.h"

#include <algorithm>
#include <map>
#include <regex>
#include <utility>

#include "cli/commands.h"

namespace hatchlex {
namespace {

std::string CommandList()
{
    // Written out by hand for the sentence, so a new command has to be added here as well as to
    // kCommandNames.
    return "make, info, unpack or check";
}

// What each command cannot do without, by the name the parser gives it.
std::string MissingText(const std::string& command, const std::string& name)
{
    static const std::map<std::pair<std::string, std::string>, std::string> kNeeds = {
        {{"make", "--mother"}, "the mother's genetics file: --mother FILE"},
        {{"make", "--output"}, "the egg file to write: -o EGG"},
        {{"unpack", "egg"}, "the egg file to unpack: EGG"},
        {{"unpack", "--output"}, "the folder to write the genetics into: -o FOLDER"},
        {{"info", "eggs"}, "at least one egg file: EGG..."},
        {{"check", "eggs"}, "at least one egg file: EGG..."},
    };
    // The key is the pair, because --output means a file for make and a folder for unpack.
    const auto need = kNeeds.find({command, name});
    // A name missing from the table is shown as the parser gave it, so a new required option still
    // gets a usable message.
    return command + " needs " + (need != kNeeds.end() ? need->second : name);
}

}  // namespace

std::optional<std::string> MistakeBeforeTheCommand(const std::vector<std::string>& arguments)
{
    // The program's name is the first element, so fewer than two means that nothing was typed
    // after it.
    if (arguments.size() < 2)
        return "a command is needed: " + CommandList();
    const std::string& first = arguments[1];
    if (first == "-h" || first == "--help" || first == "--version"
        || std::find(kCommandNames.begin(), kCommandNames.end(), first) != kCommandNames.end())
        return std::nullopt;
    // Tested after the known options, which also start with a dash and would otherwise be called
    // unknown.
    if (first.starts_with("-"))
        return "unknown option " + Quoted(first) + " (the options before a command are --help and --version)";
    return "unknown command " + Quoted(first) + "; use one of " + CommandList();
}

std::string PlainUsageError(const std::string& command, const std::string& parserText)
{
    std::smatch match;
    // regex_match needs the whole text to fit, so a longer message that merely contains these
    // words goes on to the tests below.
    if (std::regex_match(parserText, match, std::regex("(.+) is required")))
        return MissingText(command, match[1]);
    // The groups are option, value, lowest and highest: value 9 in the range 1 to 6 is told as a
    // number from 1 to 6, not 9.
    if (std::regex_match(parserText, match, std::regex("(--[a-z]+): Value (.*) not in range (\\d+) to (\\d+)")))
        return std::string(match[1]) + " takes a number from " + std::string(match[3]) + " to " + std::string(match[4])
               + ", not " + Quoted(match[2]);
    if (std::regex_match(parserText, match, std::regex("--gender: Check (.*) value in .*")))
        return "--gender takes random, male or female, not " + Quoted(match[1]);
    // One or two dashes are accepted, since the parser may name an option by its short form, such
    // as -o.
    if (std::regex_match(parserText, match, std::regex("(--?[a-z]+): At Most 1 required but received (\\d+)")))
        return std::string(match[1]) + " was given " + std::string(match[2]) + " times; give it once";
    if (std::regex_match(parserText, match, std::regex("The following arguments? (?:was|were) not expected: (.*)"))) {
        // Only the first of several extras is named: "--fast now" gives "--fast". With no space,
        // find returns npos and substr keeps the whole text.
        const std::string extra = std::string(match[1]).substr(0, std::string(match[1]).find(' '));
        return extra.starts_with("-") ? command + " has no option " + Quoted(extra)
                                      : command + " takes no argument " + Quoted(extra);
    }
    return parserText;
}

}  // namespace hatchlex
