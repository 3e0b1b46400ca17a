#include "startup.h"

#include <QApplication>

#include "messages.h"
#include "shell.h"
#include "window_setup.h"

namespace hatchlex {

int RunHatchlex(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setDesktopFileName(QStringLiteral("hatchlex"));
    QApplication::setWindowIcon(ApplicationIcon());

    Shell shell;
    shell.eggWindow.show();
    return QApplication::exec();
}

}  // namespace hatchlex
