#pragma once

class QToolButton;
class QWidget;

namespace hatchlex {

// A flat button showing the open-file glyph, greyed by the glyph's own
// disabled look. Like a speed button it takes no keyboard focus.
QToolButton* MakeOpenButton(QWidget* parent);

}  // namespace hatchlex
