#pragma once

#include <QStringList>

class QCoreApplication;

namespace hatchlex {

// Before the application object, which needs a display: bad usage is told
// and ends the program with status 2, and --help or --version is answered,
// with no display, and ends it with status 0, or 1 when the answer could not
// be written.
void readCommandLineBeforeDisplay(int argc, char** argv);

// The files the program's arguments name, to open.
QStringList filesToOpen(const QCoreApplication& application);

}  // namespace hatchlex
