#include "ui/dialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QTimer>

#include "ui/window_activation.h"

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
    // With no window of ours up to sit on, the message is centred on the
    // screen, over whatever program is in front.
    const bool alone = !owner_ || !owner_->isVisible();
    QMessageBox box(message.icon, message.caption, text, message.buttons, alone ? nullptr : owner_);
    if (alone)
        QTimer::singleShot(0, &box, [&box] { activateOverOtherPrograms(&box); });
    // File names are shown as they are: a name like "<h1>" is no markup.
    box.setTextFormat(Qt::PlainText);
    box.setDetailedText(message.details);
    if (message.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(message.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace hatchlex
