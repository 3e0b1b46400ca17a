#pragma once

class QFileDialog;
class QWidget;

namespace hatchlex {

// The main window's file dialogs, named for tests ("openGeneticsDialog",
// "saveEggDialog"), showing files by the names of their types and adding
// the suffix to a name typed without one. The save dialog asks before it
// replaces a file and refuses a folder that does not exist.
QFileDialog* makeOpenGeneticsDialog(QWidget* parent);
QFileDialog* makeSaveEggDialog(QWidget* parent);

}  // namespace hatchlex
