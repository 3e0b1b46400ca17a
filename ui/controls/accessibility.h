#pragma once

namespace hatchlex {

// Tells assistive technology what the classic controls are: the egg picture
// arrows as a spin box with a spoken value, a picture as an image, a plain
// window as a frame, a read-only field as text that cannot be edited.
// Called once the application object exists.
void installAccessibleControls();

}  // namespace hatchlex
