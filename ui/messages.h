#pragma once

#include <QString>

#include "dialogs.h"
#include "egg_file.h"

namespace hatchlex {

inline const QString kApplicationTitle = QStringLiteral("Vivlings2 Hatchlex");
// What a file field holds when it names no file.
inline const QString kNoFile = QStringLiteral("[None]");

// Open commands.
Message NotGeneticsMessage();
Message CannotHandleGenMessage();

// Make Egg.
Message EggFailureMessage(EggOutcome outcome);
Message QuitQuestion();

// Dropped files.
Message ExtensionWarning(const QString& path);
Message ContentWarning(const QString& path);
Message VicinityWarning();
Message TooManyWarning(const QString& mother, const QString& father);

}  // namespace hatchlex
