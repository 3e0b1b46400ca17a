#pragma once

class QWidget;

namespace hatchlex {

// Makes the window the active one with the keyboard focus, also while another
// program holds it: after a drop the file manager still does, and a message
// that comes up then must take the Enter meant for it.
void activateOverOtherPrograms(QWidget* window);

}  // namespace hatchlex
