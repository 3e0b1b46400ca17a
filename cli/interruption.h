#pragma once

namespace hatchlex {

// Ctrl+C asks the work under way to stop, so that it can clean up after
// itself instead of the program dying with a half-written file.
void CatchInterruption();
bool WasInterrupted();

}  // namespace hatchlex
