#include "app/startup.h"

#include <QApplication>

#ifdef _WIN32
#include <windows.h>
#include <shobjidl.h>
#endif

#include "app/application_icon.h"
#include "app/command_line.h"
#include "app/shell.h"
#ifndef _WIN32
#include "app/termination_signals.h"
#endif
#include "ui/controls/accessibility.h"
#include "ui/controls/classic_look.h"
#include "ui/messages.h"
#include "ui/translations.h"

namespace hatchlex {

void prepareApplication()
{
    installTranslations(*qApp);
    QApplication::setApplicationName(applicationTitle());
    QApplication::setApplicationVersion(QStringLiteral(HATCHLEX_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(HATCHLEX_APP_ID));
    setApplicationIconAfterFirstPaint();
    // File dialogs and message boxes in the windows' own font, not a larger one.
    QApplication::setFont(ClassicLook::instance().font());
    installAccessibleControls();
}

int runHatchlex(int argc, char** argv)
{
#ifdef _WIN32
    // DirectWrite passes over the window font, whose glyphs are bitmaps;
    // FreeType draws them as they are drawn on Linux.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    // The task bar groups the program with its Start menu shortcut by this id.
    ::SetCurrentProcessExplicitAppUserModelID(L"" HATCHLEX_APP_ID);
#endif
    readCommandLineBeforeDisplay(argc, argv);
    QApplication application(argc, argv);
    prepareApplication();
    const QStringList files = filesToOpen(application);
#ifndef _WIN32
    endOnTerminationSignals();
#endif
    Shell shell;
    if (files.isEmpty())
        shell.eggWindow().show();
    else
        shell.eggWindow().openFiles(files);
    return QApplication::exec();
}

}  // namespace hatchlex
