/*
 * Adjusts widgets after layout: trims a control to its translated caption and centres a window.
 */
#include "ui/controls/placement.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

namespace hatchlex {

void endWithCaption(QAbstractButton& control, const QString& english)
{
    const QFontMetrics metrics(control.font());
    // An English caption of 80 pixels against a translated 65 takes 15 off the width; a longer
    // translation changes nothing.
    const int shorter = metrics.horizontalAdvance(english) - metrics.horizontalAdvance(control.text());
    if (shorter > 0)
        control.resize(control.width() - shorter, control.height());
}

void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    // The frame includes the title bar, and the available area leaves out taskbars.
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

}  // namespace hatchlex
