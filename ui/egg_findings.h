#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "formats/egg_parser.h"

namespace hatchlex {

// A size as every size is shown: rounded as the command line rounds it, in
// the player's words and decimal sign.
QString eggSizeText(std::uint64_t bytes);

// What an egg holds that the game may take but Hatchlex never writes; or
// that it is whole.
QString eggFindingsText(const std::vector<EggWarning>& warnings);

// Why an egg cannot be read.
QString eggDamageText(const EggDamage& damage);

}  // namespace hatchlex
