#include "startup.h"

#include <QApplication>

#include "messages.h"
#include "shell.h"
#include "window_setup.h"

namespace hatchlex {

void PrepareApplication()
{
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setDesktopFileName(QStringLiteral("hatchlex"));
    QApplication::setWindowIcon(ApplicationIcon());
}

int RunHatchlex(int argc, char** argv)
{
    QApplication application(argc, argv);
    PrepareApplication();
    Shell shell;
    shell.eggWindow.show();
    return QApplication::exec();
}

}  // namespace hatchlex
