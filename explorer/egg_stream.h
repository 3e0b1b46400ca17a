#pragma once

#include <objidl.h>

#include "formats/egg_parser.h"

namespace hatchlex {

// What the egg a stream holds holds, read as Hatchlex reads egg files: its
// first 4 KiB at once, anything further as the reader asks. Raises
// EggReadError where the stream holds no whole egg or cannot be read.
EggContents ReadEggStream(IStream& stream);

}  // namespace hatchlex
