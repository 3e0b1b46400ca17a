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
            // One write a line: many small ones cost more than reading a small egg.
            std::string line = TerminalText(egg);
            line += ": ok";
            for (const auto& warning : contents.warnings)
                line.append("; warning: ").append(warning);
            line += '\n';
            out.write(line.data(), static_cast<std::streamsize>(line.size()));
        } catch (const EggReadError& error) {
            PrintError(err, error.what());
            status = kFailed;
        }
    }
    return status;
}

}  // namespace hatchlex
