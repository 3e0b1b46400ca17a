#pragma once

#include <functional>

#include "formats/egg_file.h"

class QWidget;

namespace hatchlex {

// Writes one egg on a worker thread while the window stays responsive but
// takes no input. After half a second a progress dialog with Cancel comes
// up; Cancel discards the new egg. Failures are reported through report on
// the UI thread, while the writer waits, and errors of the writer are raised
// here, on the UI thread.
EggOutcome writeEggInBackground(QWidget& window, const EggSettings& settings,
                                const std::function<void(EggOutcome)>& report);

}  // namespace hatchlex
