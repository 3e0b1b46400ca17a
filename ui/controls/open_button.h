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

}  // namespace hatchlex
