#include "window_setup.h"

#include <QScreen>
#include <QWidget>

namespace hatchlex {

QIcon ApplicationIcon()
{
    QIcon icon(QStringLiteral(":/icons/hatchlex-32.png"));
    icon.addFile(QStringLiteral(":/icons/hatchlex-256.png"));
    return icon;
}

void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

}  // namespace hatchlex
