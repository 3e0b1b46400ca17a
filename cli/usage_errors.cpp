#include "cli/usage_errors.h"

#include <algorithm>
#include <map>
#include <utility>

#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace hatchlex {
namespace {

std::string CommandList()
{
    return "make, info, unpack or check";
}

// What each command cannot do without, by the name the parser gives it.
const std::map<std::pair<std::string, std::string>, std::string>& Needs()
{
    static const std::map<std::pair<std::string, std::string>, std::string> kNeeds = {
        {{"make", "--mother"}, "the mother's genetics file: --mother FILE"},
        {{"make", "--output"}, "the egg file to write: -o EGG"},
        {{"unpack", "egg"}, "the egg file to unpack: EGG"},
        {{"unpack", "--output"}, "the folder to write the genetics into: -o FOLDER"},
        {{"info", "eggs"}, "at least one egg file: EGG..."},
        {{"check", "eggs"}, "at least one egg file: EGG..."},
    };
    return kNeeds;
}

}  // namespace

std::optional<std::string> MistakeBeforeTheCommand(const std::vector<std::string>& arguments)
{
    if (arguments.size() < 2)
        return "a command is needed: " + CommandList();
    const std::string& first = arguments[1];
    if (first == "-h" || first == "--help" || first == "--version"
        || std::find(kCommandNames.begin(), kCommandNames.end(), first) != kCommandNames.end())
        return std::nullopt;
    if (first.starts_with("-"))
        return "unknown option " + Quoted(first) + " (the options before a command are --help and --version)";
    return "unknown command " + Quoted(first) + "; use one of " + CommandList();
}

std::optional<std::string> MistakeInCommand(const CLI::App& command)
{
    const std::string name = command.get_name();
    if (const std::vector<std::string> extra = command.remaining(); !extra.empty())
        return extra[0].starts_with("-") ? name + " has no option " + Quoted(extra[0])
                                         : name + " takes no argument " + Quoted(extra[0]);
    for (const CLI::Option* option : command.get_options()) {
        const auto need = Needs().find({name, option->get_name()});
        if (need != Needs().end() && option->count() == 0)
            return name + " needs " + need->second;
        // An option of one value, given more than once.
        if (option->get_type_size_max() == 1 && option->get_expected_max() == 1 && option->count() > 1)
            return option->get_name() + " was given " + std::to_string(option->count()) + " times; give it once";
    }
    return std::nullopt;
}

std::optional<std::string> ParserStop(const CLI::App& command, const std::vector<std::string>& arguments)
{
    // An option takes the word after it, whatever it is: only the last can lack one.
    const CLI::Option* last = arguments.size() > 2 ? command.get_option_no_throw(arguments.back()) : nullptr;
    if (last && last->get_type_size_max() > 0)
        return arguments.back() + " needs a value";
    return std::nullopt;
}

std::string NumberRangeMistake(const std::string& option, int lowest, int highest, const std::string& given)
{
    return option + " takes a number from " + std::to_string(lowest) + " to " + std::to_string(highest) + ", not "
           + Quoted(given);
}

std::string ChoiceMistake(const std::string& option, const std::string& choices, const std::string& given)
{
    return option + " takes " + choices + ", not " + Quoted(given);
}

}  // namespace hatchlex
