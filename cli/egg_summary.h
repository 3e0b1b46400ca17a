#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "formats/egg_reader.h"

namespace hatchlex {

// What an egg holds, for a person: aligned fields, sizes in readable units;
// after another egg's, a blank line first.
void WriteEggText(std::ostream& out, const std::string& file, const EggContents& egg, bool afterAnother);

// The same for scripts: one JSON object on one line, sizes as exact integers.
void WriteEggJson(std::ostream& out, const std::string& file, const EggContents& egg);
// The egg's line in a check: "ok" and any warnings.
void WriteEggCheck(std::ostream& out, const std::string& file, const EggContents& egg);
// A damaged egg's line: its kind, for scripts, and its words.
void WriteEggJsonError(std::ostream& out, const std::string& file, const EggDamage& damage);

}  // namespace hatchlex
