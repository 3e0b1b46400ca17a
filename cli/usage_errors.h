#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace CLI {
class App;
class Error;
class Option;
class Validator;
}  // namespace CLI

namespace hatchlex {

// hatchlex-egg's usage mistakes, in its own words. CLI11 reads the command
// line, checks each value with the validators below and stops at the first
// mistake; the program's failure message says it from the error's kind, the
// option the error names and what the parser collected, so that no wording
// of the parser's reaches a player and a newer CLI11 changes no text.
class UsageMistakes {
public:
    // Makes these words program's failure message, and notes where each of
    // its commands begins, once they are all added.
    void Watch(CLI::App& program);

    // Marks option required; need says what it is, as "make needs NEED".
    CLI::Option* Needed(CLI::Option* option, std::string need);

    // The failure message: the mistake after the program's name, and where help is.
    std::string Message(const CLI::App& program, const CLI::Error& error) const;

    // Whether the program itself took a word it should not have: one before
    // the command that it does not know, or one of its own options after a
    // command's "--", where every word is an argument. Help is not answered then.
    bool ProgramTookAMistake(const CLI::App& program) const;

private:
    std::string Mistake(const CLI::App& program, const CLI::Error& error) const;
    std::size_t WordsBeforeCommand(const CLI::App& program) const;
    // The words CLI11 gave back to the program after the command's "--".
    std::vector<std::string> WordsAfterCommand(const CLI::App& program) const;

    std::map<const CLI::Option*, std::string> needs_;
    // Of the program's own words and options, how many came before the command.
    std::size_t wordsBeforeCommand_ = 0;
    std::size_t optionsBeforeCommand_ = 0;
};

// Checks of an option's value. Each refusal is a whole sentence that names
// option; a value that passes may be rewritten as CLI11 is to read it.

// Refuses a value that names one of command's options ("-o", "--output" or
// "--output=x"): the option before it was given none. A word such as
// "-odd.gen" may be a value, as with getopt.
CLI::Validator NotAnOption(const CLI::App& command, const std::string& option);
// A flag's: none.
CLI::Validator NoValue(const std::string& option);
// One of names, whatever its letters' case; becomes its place among them.
CLI::Validator OneOf(const std::string& option, const std::vector<std::string>& names);
// A whole number in decimal from lowest to highest (CLI11 alone would read
// "010" as 8 and refuse "08"); becomes the number as CLI11 reads it.
CLI::Validator NumberFrom(const std::string& option, int lowest, int highest);

}  // namespace hatchlex
