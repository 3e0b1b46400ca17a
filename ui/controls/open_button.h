#pragma once

#include <QIcon>

class QToolButton;
class QWidget;

namespace hatchlex {

// The open-file glyph, with its own disabled look.
QIcon openGlyph();

// A flat button showing the glyph, greyed by the glyph's disabled look. Like
// a speed button it takes no keyboard focus.
QToolButton* makeOpenButton(const QIcon& glyph, QWidget* parent);

// The keyboard's way to a field's open button, as to a combo box's list: F4
// or Alt+Down in the field. A disabled button ignores them.
void openOnKeys(QWidget* field, QToolButton* button);

}  // namespace hatchlex
