#pragma once

#include <QStringList>

class QCoreApplication;

namespace hatchlex {

// Before the application object: an answer to --help or --version needs no
// display, so it is given on the offscreen platform where none was chosen.
void answerHelpWithoutDisplay(int argc, char** argv);

// Reads the program's arguments: --help and --version are answered and end
// the program, as an unknown option does with its error; what is left are
// the files to open.
QStringList filesToOpen(const QCoreApplication& application);

}  // namespace hatchlex
