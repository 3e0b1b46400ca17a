/*
 * Reads the eggs one after another and writes a summary of each to out, as JSON or text. An egg
 * that cannot be read does not stop the loop, but the status stays kFailed even if later eggs are
 * fine.
 */
#include "cli/commands.h"
#include "cli/egg_summary.h"
#include "cli/english_words.h"
#include "cli/egg_tool.h"
#include "cli/program_arguments.h"
#include "formats/egg_reader.h"

namespace hatchlex {

int ShowEggInfo(const std::vector<std::string>& eggs, bool json, std::ostream& out, std::ostream& err)
{
    int status = kSucceeded;
    bool shown = false;  // an egg, which the next one's text is set apart from
    for (const auto& file : eggs) {
        try {
            const EggContents egg = ReadEggFile(NativeNameFromArgument(file).c_str());
            if (json)
                WriteEggJson(out, file, egg);
            else
                WriteEggText(out, file, egg, shown);
            shown = true;
        } catch (const EggReadError& error) {
            // JSON output gets an entry for the failed egg too, besides the message on err.
            if (json)
                WriteEggJsonError(out, file, error.damage());
            PrintError(err, DamageText(file, error.damage()));
            status = kFailed;
        }
    }
    return status;
}

}  // namespace hatchlex
