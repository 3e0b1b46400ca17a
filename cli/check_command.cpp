#include "cli/commands.h"
#include "cli/egg_tool.h"
#include "cli/program_arguments.h"
#include "cli/utf8_text.h"
#include "formats/egg_reader.h"

namespace hatchlex {

int CheckEggs(const std::vector<std::string>& eggs, std::ostream& out, std::ostream& err)
{
    int status = kSucceeded;
    for (const auto& egg : eggs) {
        try {
            const EggContents contents = ReadEggFile(PathFromArgument(egg));
            out << TerminalText(egg) << ": ok";
            for (const auto& warning : contents.warnings)
                out << "; warning: " << warning;
            out << '\n';
        } catch (const EggReadError& error) {
            PrintError(err, error.what());
            status = kFailed;
        }
    }
    return status;
}

}  // namespace hatchlex
