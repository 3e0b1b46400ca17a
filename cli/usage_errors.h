#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hatchlex {

// The commands, in the order help lists them.
inline const std::vector<std::string> kCommandNames = {"make", "info", "unpack", "check"};

// What is wrong before any command: no command, or an unknown command or
// option in its place. Empty when the arguments (the program's name first)
// start with a command, --help or --version.
std::optional<std::string> MistakeBeforeTheCommand(const std::vector<std::string>& arguments);

// A mistake the command line parser found in command's arguments, said in
// plain words that name what was wrong; parserText is what the parser said.
std::string PlainUsageError(const std::string& command, const std::string& parserText);

}  // namespace hatchlex
