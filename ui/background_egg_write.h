#pragma once

#include "formats/egg_file.h"

class QWidget;

namespace hatchlex {

// Writes one egg on a worker thread while the window stays responsive but
// takes no input. After half a second a progress dialog with Cancel comes
// up; Cancel discards the new egg. Failures are reported through report on
// the UI thread, while the writer waits and with no progress dialog up, and
// errors of the writer are raised here, on the UI thread. Should the event
// loop be told to end (the session ends), the write is cancelled first.
// Notices about an egg in place reach notice on the UI thread, at the end.
EggOutcome writeEggInBackground(QWidget& window, const EggSettings& settings, const EggReport& report,
                                const WriteNotice& notice);

}  // namespace hatchlex
