/*
 * Checks the folder of the chosen name when the dialog is accepted, before QFileDialog does its
 * usual work.
 */
#include "ui/save_file_dialog.h"

#include <QFileInfo>
#include <QMessageBox>

#include "ui/messages.h"

namespace hatchlex {

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& filter)
    : QFileDialog(parent, QString(), QString(), filter)
{
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
}

void SaveFileDialog::accept()
{
    const QStringList files = selectedFiles();
    const QFileInfo folder(files.isEmpty() ? QString() : QFileInfo(files.constFirst()).absolutePath());
    // An empty selection skips the check and is left to the base class.
    if (!files.isEmpty() && !folder.isDir()) {
        // Part of the dialog, as its own overwrite question is.
        QMessageBox::warning(this, windowTitle(),
                             missingFolderText(QDir::toNativeSeparators(folder.absoluteFilePath())));
        // Returning without the base call keeps the dialog open, so another name can be chosen.
        return;
    }
    QFileDialog::accept();
}

}  // namespace hatchlex
