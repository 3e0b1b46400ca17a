#include "app/shell.h"

#include <QCoreApplication>

namespace hatchlex {

Shell::Shell()
{
    eggWindow_.setEasterEggWindow([this] { return &easterEggWindow(); });
    // Queued, so the loop ends once the current handler has returned.
    QObject::connect(&eggWindow_, &EggWindow::terminateRequested, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

EasterEggWindow& Shell::easterEggWindow()
{
    if (!easterEggWindow_)
        easterEggWindow_ = std::make_unique<EasterEggWindow>(&eggWindow_);
    return *easterEggWindow_;
}

}  // namespace hatchlex
