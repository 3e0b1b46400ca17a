/*
 * Makes the open and save dialogs and passes both through one function for what they share: object
 * name, default suffix, type names and column width.
 */
#include "ui/file_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "ui/file_type_names.h"
#include "ui/save_file_dialog.h"

namespace hatchlex {
namespace {

// Gives the free functions below a translation context, FileDialogs, for their tr calls.
struct FileDialogs {
    Q_DECLARE_TR_FUNCTIONS(FileDialogs)
};

// Returns the dialog it was given, so that a maker can end with this call.
QFileDialog* nameFileDialog(QFileDialog* dialog, const char* name, const QString& suffix)
{
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setDefaultSuffix(suffix);
    dialog->setIconProvider(FileTypeNames::shared());
    FileTypeNames::widenTypeColumn(*dialog);
    return dialog;
}

}  // namespace

QFileDialog* makeOpenGeneticsDialog(QWidget* parent)
{
    auto* dialog = new QFileDialog(parent, QString(), QString(), FileDialogs::tr("Genetics Files (*.gen)"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return nameFileDialog(dialog, "openGeneticsDialog", QStringLiteral("gen"));
}

QFileDialog* makeSaveEggDialog(QWidget* parent)
{
    return nameFileDialog(new SaveFileDialog(parent, FileDialogs::tr("Vivlings 2 Egg Files (*.egg)")), "saveEggDialog",
                          QStringLiteral("egg"));
}

}  // namespace hatchlex
