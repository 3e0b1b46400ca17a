#pragma once

namespace hatchlex {

// Ctrl+C, SIGTERM and SIGHUP ask the work under way to stop, so that it can
// clean up after itself instead of the program dying with a half-written
// file; a file size limit fails a write, which is reported, where its signal
// would end the program.
void CatchInterruption();
bool WasInterrupted();
// The exit status after an interruption, as shells give it: 128 + the signal;
// on Windows STATUS_CONTROL_C_EXIT, the status of a console program that
// Ctrl+C or Ctrl+Break ended, which cmd and PowerShell know.
int InterruptedExitStatus();
// Where status says the work was interrupted (and cleaned up after itself),
// ends the program by the signal itself, as the shell expects of whatever it
// waits for: a loop then stops at Ctrl+C. Returns otherwise, and on Windows,
// where the console expects the status.
void EndAsInterrupted(int status);

}  // namespace hatchlex
