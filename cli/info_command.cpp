#include "cli/commands.h"
#include "cli/egg_summary.h"
#include "cli/egg_tool.h"
#include "cli/program_arguments.h"
#include "formats/egg_reader.h"

namespace hatchlex {

int ShowEggInfo(const std::vector<std::string>& eggs, bool json, std::ostream& out, std::ostream& err)
{
    int status = kSucceeded;
    for (std::size_t i = 0; i < eggs.size(); ++i) {
        try {
            const EggContents egg = ReadEggFile(NativeNameFromArgument(eggs[i]).c_str());
            if (json)
                WriteEggJson(out, eggs[i], egg);
            else
                WriteEggText(out, eggs[i], egg, i > 0);
        } catch (const EggReadError& error) {
            if (json)
                WriteEggJsonError(out, eggs[i], error.damage());
            PrintError(err, DamageText(eggs[i], error.damage()));
            status = kFailed;
        }
    }
    return status;
}

}  // namespace hatchlex
