#include "ui/dialog_start.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace hatchlex {

void startDialogAt(QFileDialog& dialog, const QString& lastChoice, const QString& folder)
{
    const QFileInfo last(lastChoice);
    if (!lastChoice.isEmpty())
        dialog.setDirectory(last.absolutePath());
    else if (!folder.isEmpty())
        dialog.setDirectory(folder);
    // A name alone: a path left in the name box would send a name typed after
    // it to that path's folder, whatever folder the dialog shows.
    dialog.selectFile(lastChoice.isEmpty() ? QString() : last.fileName());
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->selectAll();
}

}  // namespace hatchlex
