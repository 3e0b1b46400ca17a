#pragma once

#include <QFont>

namespace hatchlex {

// The windows' 8-point MS Sans Serif. Shipped with the program, so captions
// measure the same on every system and fit their fixed places.
QFont ClassicFont();

}  // namespace hatchlex
