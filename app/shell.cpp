#include "shell.h"

#include <QCoreApplication>

namespace hatchlex {

Shell::Shell()
{
    eggWindow.SetEasterEggWindow(&pimmetWindow);
    // Queued, so the loop ends once the current handler has returned.
    QObject::connect(&eggWindow, &TEggWindow::terminateRequested, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
}

}  // namespace hatchlex
