#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace hatchlex {

inline constexpr const char* kProgramName = "hatchlex-egg";

// Each command takes its arguments as typed and returns the exit status.

struct MakeOptions {
    std::string mother;
    std::optional<std::string> father;
    int gender = 0;
    int eggPicture = 0;
    std::optional<std::string> description;
    std::string output;
    bool force = false;
    bool quiet = false;
};
int MakeEgg(const MakeOptions& options, std::ostream& err);

int ShowEggInfo(const std::vector<std::string>& eggs, bool json, std::ostream& out, std::ostream& err);

struct UnpackOptions {
    std::string egg;
    std::string folder;
    bool force = false;
    bool quiet = false;
};
int UnpackEgg(const UnpackOptions& options, std::ostream& out, std::ostream& err);

int CheckEggs(const std::vector<std::string>& eggs, std::ostream& out, std::ostream& err);

// The genders an egg stores, by their numbers there.
inline const std::vector<std::string> kGenderNames = {"random", "male", "female"};

// How an error reaches the terminal: after the program's name, on a line of
// its own, with any progress shown there cleared first.
void PrintError(std::ostream& err, const std::string& text);
// That line.
std::string ErrorText(const std::string& text);

// Writes text to out, the command's result; a write that fails keeps the
// system's reason with the stream, for the end of the command to tell.
void WriteOutput(std::ostream& out, std::string_view text);

// An argument as error texts show it.
std::string Quoted(const std::string& argument);

}  // namespace hatchlex
