#pragma once

#include <filesystem>
#include <functional>
#include <system_error>

#include "formats/file_access.h"

namespace hatchlex {

// Says how writing a new file in place of another ended: Stopped where fill
// or mayPlace said no, and each other failure names the step that failed.
enum class NewFileOutcome { Placed, Stopped, CannotCreate, CannotFinish, CannotPlace };

// The outcome holds the system's reason with it: why a step failed or, once
// the file is placed, what the system would not confirm.
struct NewFileResult {
    NewFileOutcome outcome = NewFileOutcome::Stopped;
    std::error_code reason;
};

// Writes a new file in place of target: created beside it, filled by fill,
// made durable, then renamed over target, or with replace false put there
// only where nothing is. Whatever stops it, target keeps its old bytes and
// the new file is gone by the time this returns. fill returns false to stop
// and may throw, which this lets through; mayPlace, asked once the file is
// durable, may still stop it.
NewFileResult WriteNewFile(const std::filesystem::path& target, bool replace,
                           const std::function<bool(OutputFile&)>& fill, const std::function<bool()>& mayPlace = {});

}  // namespace hatchlex
