#pragma once

#include <QStringList>

class QCoreApplication;

namespace hatchlex {

// Before the application object, which needs a display: bad usage is told
// and ends the program with status 2, and an answer to --help or --version,
// which needs no display, is given on the offscreen platform where none was
// chosen.
void readCommandLineBeforeDisplay(int argc, char** argv);

// Reads the program's arguments: --help and --version are answered and end
// the program; what is left are the files to open.
QStringList filesToOpen(const QCoreApplication& application);

}  // namespace hatchlex
