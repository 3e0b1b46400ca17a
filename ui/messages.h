#pragma once

#include <optional>
#include <system_error>
#include <vector>

#include <QString>

#include "formats/egg_file.h"
#include "formats/given_files.h"
#include "ui/dialogs.h"

namespace hatchlex {

// The program's name, as the task bar and message captions show it.
QString applicationTitle();
// What a file field holds when it names no file, in the player's language.
QString noFileText();

// A failure's messages say first what failed, then, on a line of its own,
// the file and the system's reason: "/media/ro/egg1.egg: Read-only file system".
QString fileAndReason(const QString& path, const std::error_code& reason);

// Open commands.
Message notGeneticsMessage(const QString& path);
Message cannotHandleGeneticsMessage(const QString& path, const std::error_code& reason);

// Make Egg: the failure's message, naming the file it concerns; none when
// the egg was made or cancelled.
std::optional<Message> eggFailureMessage(EggOutcome outcome, const QString& path, const std::error_code& reason);
// What could not be confirmed of an egg in place.
Message eggNoticeMessage(const QString& notice);
Message quitQuestion();

// Files dropped or given to the program together (formats/given_files.h):
// what is said of a file, none where it is used or said nothing of, and
// what is said of them together, none where nothing is.
std::optional<Message> givenFileMessage(GivenFate fate, const QString& path, const std::error_code& reason);
std::optional<Message> givenNotice(GivenNotice notice, const QString& mother, const QString& father);
Message extensionWarning(const QString& path);
Message contentWarning(const QString& path);
Message vicinityWarning();
Message nameNotTextWarning(const QString& path);
Message tooManyWarning(const QString& mother, const QString& father);
Message tooManyOpenedWarning(const QString& mother, const QString& father);
Message cannotOpenMessage(const QString& path, const std::error_code& reason);
Message neitherEggNorGeneticsWarning(const QString& path);
// Several messages as one: the first few in its text, every one in its details.
Message togetherMessage(const std::vector<Message>& messages);

// The egg viewer's unpack.
Message replaceGeneticsQuestion(const QString& folder);
// The same where an earlier unpack was cut short between its two files.
Message replaceCutShortQuestion(const QString& folder);
Message unpackedMessage(const QString& folder, bool withFather);
Message unpackFailedMessage(const QString& errorText);

// An error that no command deals with itself.
Message generalErrorMessage(const QString& errorText);

// Told inside the save dialog, as its own questions are.
QString missingFolderText(const QString& folder);

}  // namespace hatchlex
