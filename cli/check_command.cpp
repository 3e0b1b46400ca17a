/*
 * Tries to read each named egg in turn, reporting readable ones on out and damaged ones on err.
 */
#include "cli/commands.h"
#include "cli/egg_summary.h"
#include "cli/english_words.h"
#include "cli/egg_tool.h"
#include "cli/program_arguments.h"
#include "formats/egg_reader.h"

namespace hatchlex {

int CheckEggs(const std::vector<std::string>& eggs, std::ostream& out, std::ostream& err)
{
    int status = kSucceeded;
    for (const auto& egg : eggs) {
        try {
            // Warnings are only added to this line; they leave the status alone.
            WriteEggCheck(out, egg, ReadEggFile(NativeNameFromArgument(egg).c_str()));
        } catch (const EggReadError& error) {
            PrintError(err, DamageText(egg, error.damage()));
            // The loop goes on and nothing resets this, so good, damaged, good gives two ok lines
            // and still kFailed.
            status = kFailed;
        }
    }
    return status;
}

}  // namespace hatchlex
