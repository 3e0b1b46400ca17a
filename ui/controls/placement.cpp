#include "ui/controls/placement.h"

#include <QScreen>
#include <QWidget>

namespace hatchlex {

void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

}  // namespace hatchlex
