/*
 * Makes an egg file from the genetics of a mother and perhaps a father, and puts each way this can
 * fail into words. MakeEgg checks both inputs first, then fills in the settings and calls
 * WriteEggFile, whose callbacks deliver the reason for a failure, the progress and any warnings.
 * Failures come back in two ways: as an EggOutcome, worded by FailureText, or as an EggWriteError,
 * worded by EnglishText.
 */
#include <filesystem>

#include "cli/commands.h"
#include "cli/egg_tool.h"
#include "cli/english_words.h"
#include "cli/interruption.h"
#include "cli/progress_line.h"
#include "cli/program_arguments.h"
#include "formats/egg_file.h"
#include "formats/egg_text.h"
#include "formats/genetics_file.h"

namespace hatchlex {
namespace {

std::string WithReason(const std::string& text, const std::error_code& reason)
{
    // An error code of zero is false, so a failure without a system reason ends without a colon
    // and an empty message.
    return reason ? text + ": " + reason.message() : text;
}

// The same test the window makes before it lets an egg be made.
std::optional<std::string> GeneticsProblem(const std::string& whose, const std::string& argument)
{
    std::error_code why;
    switch (IsGeneticsFile(PathFromArgument(argument), why)) {
        case GeneticsCheck::Genetics: return std::nullopt;
        case GeneticsCheck::TooLarge:
            return "The " + whose + " file " + Quoted(argument) + " is too large for an egg (4 GiB or more)";
        case GeneticsCheck::NotGenetics:
            return "The " + whose + " file " + Quoted(argument)
                   + " is not a Vivlings 2 genetics file: it does not start with \"dna2\"";
        case GeneticsCheck::Unreadable: break;
    }
    // Only an unreadable file gets here, the one case where the error code is added to the
    // message.
    return WithReason("Unable to read the " + whose + " file " + Quoted(argument), why);
}

std::string FailureText(EggOutcome outcome, const std::error_code& reason, const MakeOptions& options)
{
    switch (outcome) {
        case EggOutcome::CannotLookUp:
            return WithReason("Unable to look up the egg file " + Quoted(options.output), reason);
        case EggOutcome::CannotCreate:
            return WithReason("Unable to create the egg file " + Quoted(options.output) + " there", reason);
        case EggOutcome::CannotOpenMother:
            return WithReason("Unable to open the mother file " + Quoted(options.mother), reason) + "; no egg was made";
        case EggOutcome::CannotOpenFather:
            return WithReason("Unable to open the father file " + Quoted(options.father.value_or("")), reason)
                   + "; no egg was made";
        case EggOutcome::OutputIsInput:
            return "The egg file " + Quoted(options.output) + " would be written over one of its own genetics files";
        case EggOutcome::AlreadyThere:
            return "The egg file " + Quoted(options.output) + " is already there; --force replaces it";
        case EggOutcome::Cancelled: return "Interrupted; no egg was made";
        // MakeEgg returns before asking for the text of a success, so the empty string below is
        // never printed.
        case EggOutcome::Created: break;
    }
    return {};
}

// The egg is made as asked; the user learns which characters it could not hold.
void WarnOfLostCharacters(const std::string& description, std::ostream& err)
{
    std::string list;
    for (const std::string& character : CharactersEggCannotHold(description)) {
        // The comma goes before each character but the first; a list still empty after the loop
        // means that nothing was lost and no warning is due.
        if (!list.empty())
            list += ", ";
        list += character;
    }
    if (!list.empty())
        PrintError(err,
                   "warning: the description stores these characters as '?', which the egg's code page lacks: " + list);
}

}  // namespace

int MakeEgg(const MakeOptions& options, std::ostream& err)
{
    // Comes before the genetics files are opened, so that an interruption during the checks is
    // also remembered and stops the writing at its first progress call.
    CatchInterruption();
    // Both files are checked before the loop starts, but only the first problem is printed, the
    // mother's before the father's. An egg without a father has nullopt in that place.
    for (const auto& problem : {GeneticsProblem("mother", options.mother),
                                options.father ? GeneticsProblem("father", *options.father) : std::nullopt}) {
        if (problem) {
            PrintError(err, *problem);
            return kFailed;
        }
    }
    EggSettings settings{PathFromArgument(options.output), options.gender, options.eggPicture,
                         PathFromArgument(options.mother)};
    if (options.father)
        settings.father = PathFromArgument(*options.father);
    settings.description = options.description;
    settings.replace = options.force;
    try {
        // Outlives the callback that fills it, since FailureText needs the reason after
        // WriteEggFile has returned.
        std::error_code reason;
        // Lives inside the try block, so an exception destroys it, and clears its line, before the
        // handler prints.
        ProgressLine progress(err, !options.quiet && ProgressLine::IsTerminal(err), "writing " + options.output);
        const EggOutcome outcome = WriteEggFile(
            settings, [&reason](EggOutcome, const std::error_code& why) { reason = why; },
            [&progress](std::uint64_t done, std::uint64_t total) {
                progress.Show(done, total);
                // Returning false asks the writer to stop, which comes back as
                // EggOutcome::Cancelled.
                return !WasInterrupted();
            },
            [&err](const FileNotice& notice) { PrintError(err, "warning: " + EnglishText(notice)); });
        if (outcome == EggOutcome::Created) {
            // The warning does not change the status: the egg exists, with '?' in place of those
            // characters.
            WarnOfLostCharacters(options.description.value_or(""), err);
            return kSucceeded;
        }
        PrintError(err, FailureText(outcome, reason, options));
        // main hands this status to EndAsInterrupted, which ends the program by the signal only if
        // the two agree; kFailed here would hide the interruption from the shell.
        if (outcome == EggOutcome::Cancelled)
            return InterruptedExitStatus();
    } catch (const EggWriteError& failure) {
        PrintError(err, EnglishText(failure.failure()));
    }
    return kFailed;
}

}  // namespace hatchlex
