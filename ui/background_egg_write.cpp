/*
 * Runs WriteEggFile on a worker thread while a local event loop keeps the UI thread painting and
 * answering. The worker leaves its progress in atomics, which a timer on the UI thread copies into
 * the dialog; cancelling travels back the same way. Failure reports cross over by a blocking call,
 * so the UI thread must keep handling events until the worker has ended. The result, a caught
 * exception and the notices are read after that end.
 */
#include "ui/background_egg_write.h"

#include <atomic>
#include <climits>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

namespace hatchlex {
namespace {

constexpr int kProgressAfterMs = 500;
constexpr int kProgressSteps = 1000;

// Swallows the user's input to one window while its egg is written.
class InputBlocker : public QObject {
public:
    // Installed on the application, so it sees events for the window's child widgets as well as
    // for the window.
    explicit InputBlocker(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~InputBlocker() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        // The progress dialog is a window of its own, so its Cancel button still gets input.
        if (!widget || widget->window() != &window_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Drop:
        case QEvent::Close:
            event->ignore();
            return true;
        default:
            return false;
        }
    }

private:
    QWidget& window_;
};

}  // namespace

EggOutcome writeEggInBackground(QWidget& window, const EggSettings& settings, const EggReport& report,
                                const WriteNotice& notice)
{
    // The atomics are shared while the worker runs. The outcome, error and notices have no lock:
    // the worker fills them, and this thread reads them after wait().
    std::atomic<std::uint64_t> written{0};
    std::atomic<std::uint64_t> total{0};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> failed{false};
    std::optional<EggOutcome> outcome;
    std::exception_ptr error;
    std::vector<std::string> notices;

    const InputBlocker blocker(window);
    QProgressDialog dialog(QStringLiteral("Writing the egg..."), QStringLiteral("Cancel"), 0, kProgressSteps, &window);
    dialog.setObjectName(QStringLiteral("eggProgress"));
    dialog.setWindowTitle(window.windowTitle());
    dialog.setWindowModality(Qt::WindowModal);
    // Otherwise reaching the last step would reset and hide the dialog, though the worker may
    // still be busy.
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    // Shown by the timer below alone, which a failure stops: the dialog
    // never comes up over a message, nor for a write that failed.
    dialog.setMinimumDuration(INT_MAX);
    QTimer showLater;
    showLater.setSingleShot(true);
    QObject::connect(&showLater, &QTimer::timeout, &dialog, [&dialog, &failed] {
        // forceShow is a protected slot of QProgressDialog, so it is called by name.
        if (!failed)
            QMetaObject::invokeMethod(&dialog, "forceShow");
    });

    const auto reportOnUiThread = [&](EggOutcome failure, const std::error_code& reason) {
        // Set before the call is queued, so timers firing in between already leave the dialog
        // alone.
        failed = true;
        // The worker sleeps until the UI thread has run this, which keeps the captured references
        // alive. Called from the UI thread itself, it would deadlock.
        QMetaObject::invokeMethod(
            &window,
            [&] {
                showLater.stop();
                dialog.hide();
                report(failure, reason);
            },
            Qt::BlockingQueuedConnection);
    };
    const auto progress = [&](std::uint64_t done, std::uint64_t all) {
        written = done;
        total = all;
        return !cancelled;
    };
    // An exception leaving the thread function would end the program, so it is kept and raised
    // again on the UI thread.
    QThread* worker = QThread::create([&] {
        try {
            outcome = WriteEggFile(settings, reportOnUiThread, progress,
                                   [&notices](const std::string& text) { notices.push_back(text); });
        } catch (...) {
            failed = true;
            error = std::current_exception();
        }
    });

    // Cancel may come from the button, Escape or closing the dialog; each ends in wasCanceled.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (failed)
            return;
        if (dialog.wasCanceled())
            cancelled = true;
        const std::uint64_t all = total;
        // The total is 0 until progress first comes in. After that, 3000 of 12000 gives 3000 *
        // 1000 / 12000 = 250 steps.
        dialog.setValue(all == 0 ? 0 : static_cast<int>(written * kProgressSteps / all));
    });
    ticker.start(50);
    showLater.start(kProgressAfterMs);

    QEventLoop loop;
    // Connected before the start, so even a very quick write ends the loop.
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    if (!worker->isFinished()) {
        // The loop was told to end from outside: the program is ending.
        cancelled = true;
        // Waits in slices of 20 ms: one long wait would deadlock with a worker blocked in
        // reportOnUiThread.
        while (!worker->wait(QDeadlineTimer(20)))
            QCoreApplication::processEvents();  // a report the writer waits on
    }
    worker->wait();
    delete worker;
    // Down before any word of the outcome comes up.
    ticker.stop();
    showLater.stop();
    dialog.hide();

    // The worker is already deleted here, and the notices are dropped when an error is raised.
    if (error)
        std::rethrow_exception(error);
    if (notice) {
        for (const auto& text : notices)
            notice(text);
    }
    return *outcome;
}

}  // namespace hatchlex
