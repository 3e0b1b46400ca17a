#pragma once

namespace hatchlex {

// A write past a file size limit fails and is reported, where the limit's
// signal would end the program mid-file. POSIX only; Windows has no such
// signal.
void IgnoreFileSizeSignal();

// Calls handler on Ctrl+C, SIGTERM and SIGHUP (on Windows Ctrl+C, SIGTERM
// and Ctrl+Break), so that work under way can stop and clean up after
// itself. A signal ignored by whoever started the program (nohup, a
// background job) stays ignored.
void CatchTerminationSignals(void (*handler)(int));

}  // namespace hatchlex
