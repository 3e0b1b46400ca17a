#pragma once

namespace hatchlex {

// Gives the application its icon, from its 32 and 256 pixel pictures, once
// its first window has been painted. On X11 the platform decodes every size
// of the icon as a window is made, which would hold back that first paint;
// the window manager takes the icon a moment later. A picture is read only
// when a size is asked for.
void setApplicationIconAfterFirstPaint();

}  // namespace hatchlex
