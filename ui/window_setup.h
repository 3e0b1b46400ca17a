#pragma once

#include <QIcon>

class QWidget;

namespace hatchlex {

// The two eggs, at every size the desktop may ask for.
QIcon ApplicationIcon();

// Places a window in the middle of the screen it is on.
void CentreOnScreen(QWidget& window);

}  // namespace hatchlex
