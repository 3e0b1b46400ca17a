#pragma once

#include <QCoreApplication>
#include <QFileIconProvider>

class QFileDialog;

namespace hatchlex {

// Names our own file types in the file dialogs, where the system's file-type
// database knows .gen as something else entirely.
class FileTypeNames final : public QFileIconProvider {
    Q_DECLARE_TR_FUNCTIONS(FileTypeNames)

public:
    QString type(const QFileInfo& info) const override;

    // The one the file dialogs share; it lives as long as the program.
    static FileTypeNames* shared();

    // Makes the dialog's Type column wide enough for our names.
    static void widenTypeColumn(QFileDialog& dialog);
};

}  // namespace hatchlex
