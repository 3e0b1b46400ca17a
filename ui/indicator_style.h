#pragma once

class QStyle;

namespace hatchlex {

// Check boxes and radio buttons with the classic 13-pixel mark and a small gap
// before the caption: the window's captions are sized for exactly that.
QStyle* IndicatorStyle();

}  // namespace hatchlex
