#include <filesystem>

#include "cli/commands.h"
#include "cli/egg_tool.h"
#include "cli/interruption.h"
#include "cli/program_arguments.h"
#include "formats/egg_file.h"
#include "formats/egg_reader.h"

namespace hatchlex {

int UnpackEgg(const UnpackOptions& options, std::ostream& out, std::ostream& err)
{
    const std::filesystem::path folder = PathFromArgument(options.folder);
    try {
        const EggContents egg = ReadEggFile(PathFromArgument(options.egg));
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            PrintError(err, "Unable to create the folder " + Quoted(options.folder) + ": " + error.message());
            return kFailed;
        }
        const UnpackOutcome outcome = UnpackEggFile(PathFromArgument(options.egg), folder, options.force,
                                                    [](std::uint64_t, std::uint64_t) { return !WasInterrupted(); });
        if (outcome == UnpackOutcome::AlreadyThere) {
            PrintError(err, "The folder " + Quoted(options.folder) + " already holds a " + kUnpackedMotherName + " or "
                                + kUnpackedFatherName + "; --force replaces them");
            return kFailed;
        }
        if (outcome == UnpackOutcome::Cancelled) {
            PrintError(err, "Interrupted; what was not unpacked yet was left out");
            return kFailed;
        }
        out << ArgumentFromPath(folder / kUnpackedMotherName) << '\n';
        if (egg.father)
            out << ArgumentFromPath(folder / kUnpackedFatherName) << '\n';
        return kSucceeded;
    } catch (const EggReadError& error) {
        PrintError(err, error.what());
    } catch (const EggWriteError& error) {
        PrintError(err, error.what());
    }
    return kFailed;
}

}  // namespace hatchlex
