#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace hatchlex {

// The translation for a player whose interface languages are these, most
// wanted first: the first language Hatchlex has a translation for, named as
// its file is ("de", "pt_BR"); empty for English, the program's own, where
// an English one comes first or none is had.
QString chosenTranslation(const QStringList& interfaceLanguages);

// Speaks the system's interface languages (LANGUAGE and LC_MESSAGES on
// Linux, the display language on Windows), with Qt's own texts in that
// language too.
void installTranslations(QCoreApplication& application);

}  // namespace hatchlex
