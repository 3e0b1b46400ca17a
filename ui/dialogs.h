#pragma once

#include <optional>

#include <QMessageBox>
#include <QString>

class QFileDialog;
class QWidget;

namespace hatchlex {

// One message box as the user sees it.
struct Message {
    QString caption;
    QString text;  // line breaks as "\r\n", as the texts are written
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString details;  // behind the box's own Show Details button

    bool operator==(const Message&) const = default;
};

// Every file dialog and message box of the windows goes through here, so
// tests can answer them and see what was shown.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The chosen file's path, or nothing when the user cancels.
    virtual std::optional<QString> chooseFile(QFileDialog& dialog) = 0;
    // The button that closed the box.
    virtual QMessageBox::StandardButton show(const Message& message) = 0;
};

// Qt's own dialogs and message boxes.
class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QWidget* owner) : owner_(owner) {}
    std::optional<QString> chooseFile(QFileDialog& dialog) override;
    QMessageBox::StandardButton show(const Message& message) override;

private:
    QWidget* owner_;
};

// The main window's file dialogs, named for tests ("openGeneticsDialog",
// "saveEggDialog"), showing files by the names of their types and adding
// the suffix to a name typed without one. The save dialog asks before it
// replaces a file and refuses a folder that does not exist.
QFileDialog* makeOpenGeneticsDialog(QWidget* parent);
QFileDialog* makeSaveEggDialog(QWidget* parent);

// A dialog that chooses a folder, starting in folder: the one its name box
// names when the player typed one, whatever else Qt's own dialog selected
// on the way; one that names several is refused within the dialog.
QFileDialog* makeFolderDialog(QWidget* parent, const QString& caption, const QString& folder);

// Opens a file dialog where the user left off: in the folder of the file last
// chosen with it, that file's name ready to be typed over; before any
// choice, at firstChoice in the same way (an empty one leaves the dialog
// where it is).
void startDialogAt(QFileDialog& dialog, const QString& lastChoice, const QString& firstChoice);

}  // namespace hatchlex
