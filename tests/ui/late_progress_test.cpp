// The progress dialog of long work comes up late, and never once the work
// has failed: a message about the failure must stay on top, whatever the
// timing of the two.
#include <chrono>
#include <thread>

#include <QApplication>
#include <QProgressDialog>
#include <QTest>
#include <QWidget>

#include "ui/work_with_progress.h"

namespace hatchlex {
namespace {

using std::chrono::milliseconds;

// Counts progress dialogs that come up while armed.
class ShowWatcher : public QObject {
public:
    ShowWatcher() { qApp->installEventFilter(this); }
    ~ShowWatcher() override { qApp->removeEventFilter(this); }
    bool armed = false;
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (armed && event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(watched))
            ++shown;
        return false;
    }
};

bool progressVisible()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QProgressDialog*>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

}  // namespace

class LateProgressTest : public QObject {
    Q_OBJECT

private:
    // Work that fails after failAfter, its report up for readFor.
    void failOnce(QWidget& window, ShowWatcher& watcher, milliseconds progressAfter, milliseconds failAfter,
                  milliseconds readFor)
    {
        bool coveredWhileRead = false;
        workWithProgress(
            window, QStringLiteral("Working"),
            [&](const WorkProgress& progress, const FailureReport& report) {
                progress(1, 2);
                std::this_thread::sleep_for(failAfter);
                report([&] {
                    watcher.armed = true;
                    QTest::qWait(static_cast<int>(readFor.count()));
                    coveredWhileRead = progressVisible();
                });
            },
            progressAfter);
        QTest::qWait(20);
        QVERIFY(!coveredWhileRead);
        QVERIFY(!progressVisible());
        QCOMPARE(watcher.shown, 0);
        watcher.armed = false;
    }

private slots:
    void aFailureIsNeverCoveredWhateverTheTiming()
    {
        QWidget window;
        window.show();
        ShowWatcher watcher;
        // The dialog due just before, at and just after the failure, again and again.
        for (int round = 0; round < 60; ++round) {
            failOnce(window, watcher, milliseconds(round % 6), milliseconds(round % 4), milliseconds(30));
            if (QTest::currentTestFailed()) {
                qWarning("in round %d", round);
                return;
            }
        }
        // A failure before the dialog is due, read for longer than Qt's own
        // wait before it shows a progress dialog by itself (four seconds).
        failOnce(window, watcher, milliseconds(200), milliseconds(0), milliseconds(4500));
    }
};

}  // namespace hatchlex

QTEST_MAIN(hatchlex::LateProgressTest)
#include "late_progress_test.moc"
