#include "ui/work_with_progress.h"

#include <atomic>
#include <memory>
#include <exception>
#include <string>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

namespace hatchlex {
namespace {

struct WorkWithProgress {
    Q_DECLARE_TR_FUNCTIONS(WorkWithProgress)
};

constexpr int kProgressSteps = 1000;

// Swallows the user's input to one window while its egg is written.
class InputBlocker : public QObject {
public:
    explicit InputBlocker(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~InputBlocker() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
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
            case QEvent::Close: event->ignore(); return true;
            default: return false;
        }
    }

private:
    QWidget& window_;
};

// What the work noticed, once it is done and its dialog is down.
void tell(const std::vector<FileNotice>& notices, const WriteNotice& notice)
{
    if (notice) {
        for (const auto& noticed : notices)
            notice(noticed);
    }
}

// Made when it is to come up, and never again once the work has failed or
// ended; it is reset as it goes down, which stops the timer of its own that
// would show it (four seconds after it was made) over a message.
class LateProgress {
public:
    LateProgress(QWidget& window, const QString& label) : window_(window), label_(label) {}
    ~LateProgress() { takeDown(); }

    void bringUp()
    {
        dialog_ =
            std::make_unique<QProgressDialog>(label_, WorkWithProgress::tr("Cancel"), 0, kProgressSteps, &window_);
        dialog_->setObjectName(QStringLiteral("workProgress"));
        dialog_->setWindowTitle(window_.windowTitle());
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        // Shown now, which also stops its own timer to show it.
        QMetaObject::invokeMethod(dialog_.get(), "forceShow");
    }
    void takeDown()
    {
        if (dialog_) {
            dialog_->reset();
            dialog_->hide();
        }
    }
    bool isUp() const { return dialog_ && dialog_->isVisible(); }
    bool wasCanceled() const { return dialog_ && dialog_->wasCanceled(); }
    void setValue(int value)
    {
        if (isUp())
            dialog_->setValue(value);
    }

private:
    QWidget& window_;
    QString label_;
    // Hidden, never deleted, before the work is over: a report may come in
    // while the dialog's own setValue runs the events.
    std::unique_ptr<QProgressDialog> dialog_;
};

// Runs worker until it ends, the window answering meanwhile. Should the
// program be ending, the work is cancelled and waited for, the reports it
// waits on still answered.
void runToTheEnd(QThread& worker, std::atomic<bool>& cancelled)
{
    QEventLoop loop;
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker.start();
    loop.exec();
    if (!worker.isFinished()) {
        cancelled = true;
        while (!worker.wait(QDeadlineTimer(20)))
            QCoreApplication::processEvents();
    }
    worker.wait();
}

}  // namespace

void workWithProgress(QWidget& window, const QString& label,
                      const std::function<void(const WorkProgress&, const FailureReport&)>& work,
                      std::chrono::milliseconds progressAfter)
{
    std::atomic<std::uint64_t> done{0};
    std::atomic<std::uint64_t> total{0};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> failed{false};
    std::exception_ptr error;

    const InputBlocker blocker(window);
    LateProgress dialog(window, label);
    QTimer showLater;
    showLater.setSingleShot(true);
    QObject::connect(&showLater, &QTimer::timeout, [&dialog, &failed] {
        if (!failed)
            dialog.bringUp();
    });

    const FailureReport reportOnUiThread = [&](const std::function<void()>& report) {
        failed = true;
        QMetaObject::invokeMethod(
            &window,
            [&] {
                showLater.stop();
                dialog.takeDown();
                report();
            },
            Qt::BlockingQueuedConnection);
    };
    const WorkProgress progress = [&](std::uint64_t soFar, std::uint64_t all) {
        done = soFar;
        total = all;
        return !cancelled;
    };
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            work(progress, reportOnUiThread);
        } catch (...) {
            failed = true;
            error = std::current_exception();
        }
    }));

    // Cancel may come from the button, Escape or closing the dialog; each ends in wasCanceled.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (failed)
            return;
        if (dialog.wasCanceled())
            cancelled = true;
        const std::uint64_t all = total;
        dialog.setValue(all == 0 ? 0 : static_cast<int>(done * kProgressSteps / all));
    });
    ticker.start(50);
    showLater.start(progressAfter);

    runToTheEnd(*worker, cancelled);
    // Down before any word of the outcome comes up.
    ticker.stop();
    showLater.stop();
    dialog.takeDown();

    if (error)
        std::rethrow_exception(error);
}

EggOutcome writeEggInBackground(QWidget& window, const EggSettings& settings, const EggReport& report,
                                const WriteNotice& notice)
{
    EggOutcome outcome = EggOutcome::Cancelled;
    std::vector<FileNotice> notices;
    workWithProgress(
        window, WorkWithProgress::tr("Writing the egg..."),
        [&](const WorkProgress& progress, const FailureReport& failure) {
            outcome = WriteEggFile(
                settings,
                [&](EggOutcome failed, const std::error_code& reason) { failure([&] { report(failed, reason); }); },
                progress, [&notices](const FileNotice& noticed) { notices.push_back(noticed); });
        });
    tell(notices, notice);
    return outcome;
}

UnpackResult unpackEggInBackground(QWidget& window, const std::filesystem::path& egg,
                                   const std::filesystem::path& folder, bool replace, const WriteNotice& notice,
                                   const ShownEgg& expected)
{
    UnpackResult result;
    std::vector<FileNotice> notices;
    workWithProgress(window, WorkWithProgress::tr("Unpacking the egg..."),
                     [&](const WorkProgress& progress, const FailureReport&) {
                         result = UnpackEggFile(
                             egg, folder, replace, progress,
                             [&notices](const FileNotice& noticed) { notices.push_back(noticed); }, &expected);
                     });
    tell(notices, notice);
    return result;
}

}  // namespace hatchlex
