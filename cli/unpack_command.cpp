/*
 * Unpacks an egg's genetics into a folder and prints the paths of the files written. UnpackEgg has
 * the folder made first, then runs UnpackEggFile with callbacks for progress and warnings, and
 * sorts its outcome: each refusal gets a message and a failing status, and only a finished unpack
 * reaches Keep and the output. Damaged eggs and failed writes arrive as exceptions instead.
 */
#include <filesystem>

#include "cli/commands.h"
#include "cli/egg_summary.h"
#include "cli/english_words.h"
#include "cli/egg_tool.h"
#include "cli/interruption.h"
#include "cli/progress_line.h"
#include "cli/program_arguments.h"
#include "cli/utf8_text.h"
#include "formats/egg_file.h"
#include "formats/egg_unpacking.h"
#include "formats/made_folders.h"

namespace hatchlex {

int UnpackEgg(const UnpackOptions& options, std::ostream& out, std::ostream& err)
{
    CatchInterruption();
    const std::filesystem::path folder = PathFromArgument(options.folder);
    try {
        std::error_code error;
        // Must stay alive until the outcome is known: every return before Keep, and every
        // exception, destroys it without Keep having been called.
        MadeFolders made(folder, error);
        if (error) {
            PrintError(err, "Unable to create the folder " + Quoted(options.folder) + ": " + error.message());
            return kFailed;
        }
        ProgressLine progress(err, !options.quiet && ProgressLine::IsTerminal(err), "unpacking " + options.egg);
        // What is said comes from the one read the files were written from.
        const UnpackResult unpacked = UnpackEggFile(
            PathFromArgument(options.egg), folder, options.force,
            [&progress](std::uint64_t done, std::uint64_t total) {
                progress.Show(done, total);
                // An interruption is noticed only when progress is reported; false then asks for
                // the Cancelled outcome.
                return !WasInterrupted();
            },
            [&err](const FileNotice& notice) { PrintError(err, "warning: " + EnglishText(notice)); });
        const UnpackOutcome outcome = unpacked.outcome;
        if (outcome == UnpackOutcome::AlreadyThere) {
            PrintError(err, "The folder " + Quoted(options.folder) + " already holds a " + kUnpackedMotherName + " or "
                                + kUnpackedFatherName + "; --force replaces them");
            return kFailed;
        }
        if (outcome == UnpackOutcome::CutShort) {
            PrintError(err, "The folder " + Quoted(options.folder) + " holds the genetics of an unpack that was cut "
                                "short, which may not belong together; --force replaces them");
            return kFailed;
        }
        if (outcome == UnpackOutcome::UnderWay) {
            PrintError(err, "Another unpack into the folder " + Quoted(options.folder)
                                + " is under way; nothing was unpacked");
            return kFailed;
        }
        if (outcome == UnpackOutcome::Cancelled) {
            PrintError(err, "Interrupted; nothing was unpacked");
            // Not kFailed, so that EndAsInterrupted recognizes the status and the shell sees the
            // signal.
            return InterruptedExitStatus();
        }
        // Whatever outcome was not returned above counts as success from here on, so a new kind of
        // refusal needs its own branch before this line.
        made.Keep();
        ProgressLine::ClearShown(err);  // standard output may be the same terminal
        WriteOutput(out, TerminalText(ArgumentFromPath(folder / kUnpackedMotherName)) + "\n");
        // An egg with one parent prints one line, so a script reading the output can tell which
        // files to expect.
        if (unpacked.egg.father)
            WriteOutput(out, TerminalText(ArgumentFromPath(folder / kUnpackedFatherName)) + "\n");
        return kSucceeded;
    } catch (const EggReadError& error) {
        PrintError(err, DamageText(options.egg, error.damage()));
    } catch (const EggWriteError& error) {
        PrintError(err, EnglishText(error.failure()));
    }
    return kFailed;
}

}  // namespace hatchlex
