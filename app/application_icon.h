#pragma once

#include <QIcon>

namespace hatchlex {

// The program's icon, from its 32 and 256 pixel pictures; a picture is read
// only when a size is asked for, so start-up decodes none of them.
QIcon applicationIcon();

}  // namespace hatchlex
