#pragma once

namespace hatchlex {

// SIGTERM, SIGHUP and SIGINT (a session that ends, a closed terminal,
// Ctrl+C) end the program through its event loop, with 128 + the signal as
// its exit status, so an egg being written is cancelled and cleaned up
// first. A file size limit fails a write, which is reported, where its
// signal would end the program mid-egg. Needs the QCoreApplication. POSIX
// only: Windows ends a session through its windows.
void endOnTerminationSignals();

}  // namespace hatchlex
