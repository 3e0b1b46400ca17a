#pragma once

#include <string_view>
#include <vector>

namespace hatchlex {

// The names unpacked genetics get, whatever the egg says.
inline constexpr const char* kUnpackedMotherName = "mother.gen";
inline constexpr const char* kUnpackedFatherName = "father.gen";
// Beside them while an unpack is under way: its lock, and, where a crash
// left it, the sign that the two may not belong together.
inline constexpr const char* kUnpackingMarkerName = ".hatchlex-unpacking";

// One step of an unpack, on one name in the folder. docs/maintaining.md
// gives the whole protocol; the desktop and the web page both take their
// steps from here.
struct UnpackStep {
    enum class Kind { Look, Mark, Write, Remove, Place, Unmark };
    Kind kind;
    const char* name;
    bool operator==(const UnpackStep&) const = default;
};

// The steps an unpack takes, in their order, for an egg with or without a father.
std::vector<UnpackStep> UnpackSteps(bool father);
// A kind's name as the page and the tests spell it: "look", "mark", "write", ...
std::string_view UnpackStepName(UnpackStep::Kind kind);

}  // namespace hatchlex
