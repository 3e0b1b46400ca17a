#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "formats/egg_file.h"
#include "formats/egg_parser.h"
#include "formats/words.h"

// The format layer's words (the tables beside its kinds), in the player's
// language.
namespace hatchlex {

QString translated(const Words& words);

// Why something failed: the system's reason as the system says it, the
// format layer's own in the player's words.
QString reasonText(const std::error_code& reason);

// A size as every size is shown: rounded as the command line rounds it, in
// the player's words and decimal sign.
QString eggSizeText(std::uint64_t bytes);

// What an egg holds that the game may take but Hatchlex never writes; or
// that it is whole.
QString eggFindingsText(const std::vector<EggWarning>& warnings);

// Why an egg cannot be read.
QString eggDamageText(const EggDamage& damage);

// A genetics file in an egg: its size and the start of its name.
QString geneticsText(bool father, const std::array<char, 4>& name, const GeneticsBlock& block);

// What failed while a file was written, with the system's reason as the
// system gives it; what a write that succeeded could not do.
QString writeFailureText(const WriteFailure& failure);
QString fileNoticeText(const FileNotice& notice);

}  // namespace hatchlex
