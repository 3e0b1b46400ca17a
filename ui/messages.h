#pragma once

#include <optional>

#include <QString>

#include "formats/egg_file.h"
#include "ui/dialogs.h"

namespace hatchlex {

inline const QString kApplicationTitle = QStringLiteral("Vivlings2 Hatchlex");
// What a file field holds when it names no file.
inline const QString kNoFile = QStringLiteral("[None]");

// Open commands.
Message notGeneticsMessage();
Message cannotHandleGeneticsMessage();

// Make Egg: the failure's message; none when the egg was made or cancelled.
std::optional<Message> eggFailureMessage(EggOutcome outcome);
// What could not be confirmed of an egg in place.
Message eggNoticeMessage(const QString& notice);
Message quitQuestion();

// Dropped files.
Message extensionWarning(const QString& path);
Message contentWarning(const QString& path);
Message vicinityWarning();
Message nameNotTextWarning(const QString& path);
Message tooManyWarning(const QString& mother, const QString& father);

// The egg viewer's unpack.
Message replaceGeneticsQuestion(const QString& folder);
Message unpackedMessage(const QString& folder, bool withFather);
Message unpackFailedMessage(const QString& errorText);

// An error that no command deals with itself.
Message generalErrorMessage(const QString& errorText);

// Told inside the save dialog, as its own questions are.
QString missingFolderText(const QString& folder);

}  // namespace hatchlex
