#pragma once

#include <QString>

class QFileDialog;

namespace hatchlex {

// Opens a file dialog where the user left off: in the folder of the file last
// chosen with it, that file's name ready to be typed over; before any choice,
// in folder, with no name (an empty folder leaves the dialog where it is).
void startDialogAt(QFileDialog& dialog, const QString& lastChoice, const QString& folder);

}  // namespace hatchlex
