#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include <QString>

#include "formats/egg_file.h"
#include "formats/egg_unpacking.h"

class QWidget;

namespace hatchlex {

// The work tells this how far it is; returning false asks it to stop.
using WorkProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;
// Runs its argument on the UI thread while the work waits, with no progress
// dialog up: how the work tells of a failure.
using FailureReport = std::function<void(const std::function<void()>&)>;

// Runs work on a worker thread while the window stays responsive but takes
// no input. After progressAfter a progress dialog with Cancel comes up,
// titled as the window and saying label; Cancel makes the progress return
// false. Errors of the work are raised here, on the UI thread. Should the
// event loop be told to end (the session ends), the work is cancelled first.
void workWithProgress(QWidget& window, const QString& label,
                      const std::function<void(const WorkProgress&, const FailureReport&)>& work,
                      std::chrono::milliseconds progressAfter = std::chrono::milliseconds(500));

// Writes one egg so; Cancel discards the new egg. Failures reach report on
// the UI thread while the writer waits; notices about an egg in place reach
// notice on the UI thread, at the end.
EggOutcome writeEggInBackground(QWidget& window, const EggSettings& settings, const EggReport& report,
                                const WriteNotice& notice);

// Unpacks an egg's genetics into folder so, the egg expected as shown;
// Cancel leaves no unfinished file.
UnpackResult unpackEggInBackground(QWidget& window, const std::filesystem::path& egg,
                                   const std::filesystem::path& folder, bool replace, const WriteNotice& notice,
                                   const ShownEgg& expected);

}  // namespace hatchlex
