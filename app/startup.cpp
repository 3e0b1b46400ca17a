#include "startup.h"

#include <QApplication>

#include "egg_window.h"
#include "messages.h"
#include "pimmet_window.h"
#include "window_setup.h"

namespace hatchlex {

int RunHatchlex(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setDesktopFileName(QStringLiteral("hatchlex"));
    QApplication::setWindowIcon(ApplicationIcon());

    TEggWindow eggWindow;
    TPimmetWindow pimmetWindow(&eggWindow);
    eggWindow.SetEasterEggWindow(&pimmetWindow);
    QObject::connect(&eggWindow, &TEggWindow::terminateRequested, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    eggWindow.show();
    return QApplication::exec();
}

}  // namespace hatchlex
