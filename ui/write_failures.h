#pragma once

#include <QString>

#include "formats/egg_file.h"

namespace hatchlex {

// What failed while a file was written, in the player's language, with the
// system's reason as the system gives it.
QString writeFailureText(const WriteFailure& failure);

}  // namespace hatchlex
