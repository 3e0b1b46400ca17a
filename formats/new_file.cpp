/*
 * Carries one new file through create, fill, finish and rename, returning at the first step that
 * fails; removing the unfinished file is left to the OutputFile as it leaves scope.
 */
#include "formats/new_file.h"

namespace hatchlex {

NewFileResult WriteNewFile(const std::filesystem::path& target, bool replace,
                           const std::function<bool(OutputFile&)>& fill, const std::function<bool()>& mayPlace)
{
    std::error_code why;
    auto file = OutputFile::CreateBeside(target, why);
    if (!file)
        return {NewFileOutcome::CannotCreate, why};
    if (!fill(*file))
        return {NewFileOutcome::Stopped};
    try {
        file->Finish(target);
    } catch (const std::system_error& error) {
        return {NewFileOutcome::CannotFinish, error.code()};
    }
    // An empty mayPlace counts as consent; calling it would throw.
    if (mayPlace && !mayPlace())
        return {NewFileOutcome::Stopped};
    const Placement placement = replace ? file->RenameOver(target) : file->RenameNew(target);
    if (!placement.placed)
        return {NewFileOutcome::CannotPlace, placement.refused};
    // Placed can still carry an error, so callers must judge by outcome.
    return {NewFileOutcome::Placed, placement.unconfirmed};
}

}  // namespace hatchlex
