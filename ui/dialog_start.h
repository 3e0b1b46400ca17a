#pragma once

#include <QString>

class QFileDialog;

namespace hatchlex {

// Opens a file dialog where the user left off: in the folder of the file last
// chosen with it, that file's name ready to be typed over (with no name where
// the dialog cannot show it so: wine's); before any choice, in folder, with
// no name (an empty folder leaves the dialog where it is).
void startDialogAt(QFileDialog& dialog, const QString& lastChoice, const QString& folder);

}  // namespace hatchlex
