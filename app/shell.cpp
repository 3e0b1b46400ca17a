#include "app/shell.h"

#include <QCoreApplication>

namespace hatchlex {

Shell::Shell()
{
    eggWindow_.setEasterEggWindow(&easterEggWindow_);
    // Queued, so the loop ends once the current handler has returned.
    QObject::connect(&eggWindow_, &EggWindow::terminateRequested, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
}

}  // namespace hatchlex
