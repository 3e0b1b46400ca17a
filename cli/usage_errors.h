#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace hatchlex {

// The commands, in the order help lists them.
inline const std::vector<std::string> kCommandNames = {"make", "info", "unpack", "check"};

// What is wrong before any command: no command, or an unknown command or
// option in its place. Empty when the arguments (the program's name first)
// start with a command, --help or --version.
std::optional<std::string> MistakeBeforeTheCommand(const std::vector<std::string>& arguments);

// What is wrong in the command the parser took, in plain words that name
// it: an argument it needs missing, an option given twice, or a word it does
// not take. Found in what the parser collected, never in its own messages,
// so that no parser's wording reaches a player.
std::optional<std::string> MistakeInCommand(const CLI::App& command);

// Why the parser stopped in command before the end of arguments (the
// program's name first): an option at the end, without its value.
std::optional<std::string> ParserStop(const CLI::App& command, const std::vector<std::string>& arguments);

// A value out of what its option takes, as MistakeInCommand says it.
std::string NumberRangeMistake(const std::string& option, int lowest, int highest, const std::string& given);
std::string ChoiceMistake(const std::string& option, const std::string& choices, const std::string& given);

}  // namespace hatchlex
