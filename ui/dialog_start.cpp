#include "ui/dialog_start.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>

#ifdef _WIN32
#include <windows.h>
#endif

namespace hatchlex {
namespace {

// Wine's own file dialog shows a name it is given without selecting it, so a
// name typed then is put before it ("egg2egg1.egg"): there the dialog starts
// with no name. Windows' own selects it for typing over.
bool nameShownSelected(const QFileDialog& dialog)
{
#ifdef _WIN32
    static const bool underWine = ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    const bool native = QGuiApplication::platformName() == QLatin1String("windows")
                        && !dialog.testOption(QFileDialog::DontUseNativeDialog);
    return !(underWine && native);
#else
    (void)dialog;
    return true;
#endif
}

}  // namespace

void startDialogAt(QFileDialog& dialog, const QString& lastChoice, const QString& folder)
{
    const QFileInfo last(lastChoice);
    if (!lastChoice.isEmpty())
        dialog.setDirectory(last.absolutePath());
    else if (!folder.isEmpty())
        dialog.setDirectory(folder);
    // A name alone: a path left in the name box would send a name typed after
    // it to that path's folder, whatever folder the dialog shows. Where the
    // name cannot be shown selected, the folder: no name at all.
    if (!lastChoice.isEmpty())
        dialog.selectFile(nameShownSelected(dialog) ? last.fileName() : last.absolutePath());
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->selectAll();
}

}  // namespace hatchlex
