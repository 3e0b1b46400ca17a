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

}  // namespace hatchlex
