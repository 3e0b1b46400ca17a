#include "app/startup.h"

#include <csignal>

#include <QApplication>
#include <QIcon>

#include "app/shell.h"
#include "ui/controls/classic_look.h"
#include "ui/messages.h"

namespace hatchlex {
namespace {

QIcon applicationIcon()
{
    // With their sizes given, the pictures are read only when a size is asked for.
    QIcon icon;
    icon.addFile(QStringLiteral(":/hatchlex-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/hatchlex-256.png"), QSize(256, 256));
    return icon;
}

}  // namespace

void prepareApplication()
{
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setDesktopFileName(QStringLiteral(HATCHLEX_APP_ID));
    QApplication::setWindowIcon(applicationIcon());
    // File dialogs and message boxes in the windows' own font, not a larger one.
    QApplication::setFont(ClassicLook::instance().font());
}

int runHatchlex(int argc, char** argv)
{
#ifdef _WIN32
    // DirectWrite passes over the window font, whose glyphs are bitmaps;
    // FreeType draws them as they are drawn on Linux.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#else
    // Past a file size limit a write then fails and is reported, where the
    // signal would end the program in the middle of an egg.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication application(argc, argv);
    prepareApplication();
    Shell shell;
    shell.eggWindow().show();
    return QApplication::exec();
}

}  // namespace hatchlex
