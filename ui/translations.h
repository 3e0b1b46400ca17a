#pragma once

class QCoreApplication;

namespace hatchlex {

// Speaks the player's language: the first of the system's interface
// languages (LANGUAGE and LC_MESSAGES on Linux, the display language on
// Windows) that Hatchlex has, with Qt's own texts in it; English, the
// program's own, where an English one comes first or none is had.
void installTranslations(QCoreApplication& application);

}  // namespace hatchlex
