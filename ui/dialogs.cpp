#include "ui/dialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>

namespace hatchlex {

std::optional<QString> QtDialogs::chooseFile(QFileDialog& dialog)
{
    const int result = dialog.exec();
    // A Return that accepts the dialog while the name's completer is up
    // leaves the completer's popup open, unseen, to swallow the next click.
    for (auto* completer : dialog.findChildren<QCompleter*>())
        completer->popup()->hide();
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QMessageBox::StandardButton QtDialogs::show(const Message& message)
{
    QString text = message.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(message.icon, message.caption, text, message.buttons, owner_);
    // File names are shown as they are: a name like "<h1>" is no markup.
    box.setTextFormat(Qt::PlainText);
    if (message.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(message.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace hatchlex
