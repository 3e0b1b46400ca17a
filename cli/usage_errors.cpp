/*
 * Turns CLI11's parse errors into messages that name the actual mistake, and supplies validators
 * that word their own refusals. Watch must be called before parsing: its callbacks note how many
 * words and options the program had seen when a command began. Message later uses these counts to
 * tell mistakes before the command from those after it, and Mistake goes through the possible
 * causes in a fixed order, the first match winning. Needed stores the wording for a required
 * option that is missing.
 */
#include "cli/usage_errors.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace hatchlex {
namespace {

// "a, b or c".
std::string Listed(const std::vector<std::string>& names, const std::string& last)
{
    std::string list;
    // The last name is joined by the word alone, without a comma; a single name is the first as
    // well and stands by itself.
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " " + last + " " : ", ") + names[i];
    return list;
}

std::string Commands(const CLI::App& program)
{
    std::vector<std::string> names;
    // With a filter CLI11 goes through all the commands defined; without one it would give only
    // those found on the command line.
    for (const CLI::App* command : program.get_subcommands([](const CLI::App*) { return true; }))
        names.push_back(command->get_name());
    return Listed(names, "or");
}

std::string ProgramOptions(const CLI::App& program)
{
    std::vector<std::string> names;
    for (const CLI::Option* option : program.get_options())
        names.push_back(option->get_name());
    return Listed(names, "and");
}

bool LooksLikeAnOption(const std::string& word)
{
    // A lone "-" is an argument, as is the empty word.
    return word.size() > 1 && word[0] == '-';
}

// The option a word names: "--name" up to any "=", or a "-x" alone.
std::string OptionPart(const std::string& word)
{
    // "--name=3" gives "--name"; without "=" find returns npos and the whole word is kept.
    if (word.starts_with("--"))
        return word.substr(0, word.find('='));
    return word.size() == 2 && word[0] == '-' ? word : std::string();
}

// The option of command that error names: CLI11 names it first in its message.
const CLI::Option* OptionNamed(const CLI::App& command, const CLI::Error& error)
{
    const std::string what = error.what();
    const CLI::Option* named = nullptr;
    for (const CLI::Option* option : command.get_options()) {
        const std::string name = option->get_name();
        const bool names = what.starts_with(name)
                           && (what.size() == name.size() || what[name.size()] == ':' || what[name.size()] == ' ');
        // The name must end where the message goes on, so "--out" is not found in "--output: ...";
        // of several that fit, the longest wins.
        if (names && (!named || name.size() > named->get_name().size()))
            named = option;
    }
    return named;
}

// A word CLI11 did not take, and whether it came after "--", where every
// word is an argument. CLI11 keeps the first "--" among them as a mark.
struct Word {
    std::string text;
    bool argument = false;
};

// The first word among the first count that was not taken, or nullopt. The first "--" is skipped
// and turns all that follows into arguments: from "--", "-v" comes "-v" as an argument. If
// argument is true from the start, even "--" is returned as a word.
std::optional<Word> FirstWord(const std::vector<std::string>& words, std::size_t count, bool argument)
{
    for (std::size_t i = 0; i < std::min(count, words.size()); ++i) {
        if (words[i] == "--" && !argument)
            argument = true;
        else
            return Word{words[i], argument || !LooksLikeAnOption(words[i])};
    }
    return std::nullopt;
}

std::optional<std::string> WordNotTaken(const std::string& command, const std::vector<std::string>& words,
                                        bool argument)
{
    const auto word = FirstWord(words, words.size(), argument);
    if (!word)
        return std::nullopt;
    return command + (word->argument ? " takes no argument " : " has no option ") + Quoted(word->text);
}

}  // namespace

// The callbacks keep this object's address and a reference to program, so both must stay in place
// for as long as program can parse or report an error.
void UsageMistakes::Watch(CLI::App& program)
{
    program.failure_message([this](const CLI::App* app, const CLI::Error& error) { return Message(*app, error); });
    for (CLI::App* command : program.get_subcommands([](CLI::App*) { return true; })) {
        // Runs when the command is reached, before its own words are parsed, so what the program
        // holds by then was typed ahead of it.
        command->preparse_callback([this, &program](std::size_t) {
            wordsBeforeCommand_ = program.remaining().size();
            optionsBeforeCommand_ = program.parse_order().size();
        });
    }
}

// Makes the option required as well, so leaving it out raises the RequiredError for which Mistake
// looks up this text.
CLI::Option* UsageMistakes::Needed(CLI::Option* option, std::string need)
{
    needs_[option] = std::move(need);
    return option->required();
}

std::string UsageMistakes::Message(const CLI::App& program, const CLI::Error& error) const
{
    // Help is the command's, unless the mistake came before it.
    const auto commands = program.get_subcommands();
    // With a bad word before the command, the hint names the program's help alone, even though a
    // command was found.
    const bool ofCommand = !commands.empty() && !FirstWord(program.remaining(), wordsBeforeCommand_, false);
    return ErrorText(Mistake(program, error)) + "Run \"" + program.get_name()
           + (ofCommand ? " " + commands.front()->get_name() : "") + " --help\" for more information.\n";
}

// Without a command the callback has not run, so every leftover word counts as standing before it.
std::size_t UsageMistakes::WordsBeforeCommand(const CLI::App& program) const
{
    return program.get_subcommands().empty() ? program.remaining().size() : wordsBeforeCommand_;
}

bool UsageMistakes::ProgramTookAMistake(const CLI::App& program) const
{
    // npos sets no limit, as FirstWord stops at the end of the list; true makes any word after the
    // command a mistake.
    return FirstWord(program.remaining(), WordsBeforeCommand(program), false).has_value()
           || FirstWord(WordsAfterCommand(program), std::string::npos, true).has_value();
}

std::vector<std::string> UsageMistakes::WordsAfterCommand(const CLI::App& program) const
{
    if (program.get_subcommands().empty())
        return {};
    const std::vector<std::string> words = program.remaining();
    // min keeps the start within the list should it hold fewer words than were counted.
    std::vector<std::string> after(words.begin() + std::min(wordsBeforeCommand_, words.size()), words.end());
    const auto& options = program.parse_order();
    // Options of the program given after the command are added by name behind the words, so the
    // result does not keep the order typed.
    for (std::size_t i = optionsBeforeCommand_; i < options.size(); ++i)
        after.push_back(options[i]->get_name());
    return after;
}

std::string UsageMistakes::Mistake(const CLI::App& program, const CLI::Error& error) const
{
    // Before a command the program takes only its own options and a command.
    if (const auto word = FirstWord(program.remaining(), WordsBeforeCommand(program), false)) {
        return word->argument ? "unknown command " + Quoted(word->text) + "; use one of " + Commands(program)
                              : "unknown option " + Quoted(word->text) + " (the options before a command are "
                                    + ProgramOptions(program) + ")";
    }
    const auto commands = program.get_subcommands();
    if (commands.empty())
        return "a command is needed: " + Commands(program);

    const CLI::App& command = *commands.front();
    const std::string name = command.get_name();
    // What is wrong with an option given comes before what is missing.
    const CLI::Option* option = OptionNamed(command, error);
    if (option) {
        const std::string given = option->get_name();
        // Flags, which take no value, and options that accept several may be repeated; one that
        // takes a single value may not.
        if (option->get_type_size_max() > 0 && option->get_expected_max() == 1 && option->count() > 1)
            return given + " was given " + std::to_string(option->count()) + " times; give it once";
        // A validator's refusal is whole; CLI11 puts the option's name before it.
        if (const std::string what = error.what(); dynamic_cast<const CLI::ValidationError*>(&error))
            return what.substr(std::min(what.size(), given.size() + 2));
        if (dynamic_cast<const CLI::ArgumentMismatch*>(&error))
            return given + " needs a value";
    }
    // The command's own leftovers come first, then the words that went to the program after it.
    if (const auto word = WordNotTaken(name, command.remaining(), false))
        return *word;
    if (const auto word = WordNotTaken(name, WordsAfterCommand(program), true))
        return *word;
    // option is null if the error names none of the command's options; needs_ has no such key, so
    // the general message follows.
    if (const auto need = needs_.find(option); need != needs_.end() && dynamic_cast<const CLI::RequiredError*>(&error))
        return name + " needs " + need->second;
    return name + " cannot take these arguments";
}

// Refuses a value that is itself an option of the command, so an option followed by "--force" is
// reported as lacking its value. The validator refers to command, which must outlive it.
CLI::Validator NotAnOption(const CLI::App& command, const std::string& option)
{
    return {[&command, option](std::string& value) {
                const std::string part = OptionPart(value);
                return !part.empty() && command.get_option_no_throw(part) ? option + " needs a value" : std::string();
            },
            ""};
}

// Replaces the name given by its position in names, so their order must match the numbers the
// caller expects. With "red" and "green", "GREEN" is first respelled "green" by the member check,
// then becomes "1".
CLI::Validator OneOf(const std::string& option, const std::vector<std::string>& names)
{
    const CLI::Validator member = CLI::IsMember(names, CLI::ignore_case);
    return {[member, option, names](std::string& value) {
                // The text as typed, kept for the message because member may change value.
                const std::string given = value;
                if (!member(value).empty())
                    return option + " takes " + Listed(names, "or") + ", not " + Quoted(given);
                value = std::to_string(std::find(names.begin(), names.end(), value) - names.begin());
                return std::string();
            },
            ""};
}

CLI::Validator NoValue(const std::string& option)
{
    // What CLI11 records for a flag given alone.
    return {[option](std::string& value) { return value == "true" ? std::string() : option + " takes no value"; }, ""};
}

CLI::Validator NumberFrom(const std::string& option, int lowest, int highest)
{
    return {[option, lowest, highest](std::string& value) {
                int number = 0;
                const char* end = value.data() + value.size();
                const auto read = std::from_chars(value.data(), end, number);
                // Refuses an empty value, one too large for int, and one with anything after the
                // digits, such as "12x", where read.ptr stops at the x.
                if (read.ec != std::errc() || read.ptr != end || number < lowest || number > highest)
                    return option + " takes a number from " + std::to_string(lowest) + " to " + std::to_string(highest)
                           + ", not " + Quoted(value);
                // Written anew from the number, so "007" goes on as "7".
                value = std::to_string(number);
                return std::string();
            },
            ""};
}

}  // namespace hatchlex
