#include "window_setup.h"

#include <QScreen>
#include <QWidget>

namespace hatchlex {

QIcon ApplicationIcon()
{
    // With their sizes given, the pictures are read only when a size is asked for.
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/hatchlex-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/hatchlex-256.png"), QSize(256, 256));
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
