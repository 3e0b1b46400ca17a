#pragma once

#include <QRect>
#include <QString>

class QAbstractButton;
class QWidget;

namespace hatchlex {

// Gives a control its name and its fixed place in its parent.
template <typename Control>
Control* place(Control* control, const char* name, QRect geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// Where its caption is shorter than the English one, ends the control as
// much sooner: a box lying across a frame's edge then leaves no gap after it.
void endWithCaption(QAbstractButton& control, const QString& english);

// Places a window in the middle of the screen it is on.
void centreOnScreen(QWidget& window);

}  // namespace hatchlex
