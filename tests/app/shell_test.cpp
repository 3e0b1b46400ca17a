// Start-up and shutdown: the event loop ends on Abort, on Yes after an egg, and when the window closes.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/shell.h"
#include "tests/ui/window_fixture.h"

namespace hatchlex::testing {
namespace {

// What the event loop returns: quit() gives 0, the guard below its own code.
constexpr int kQuitByTheProgram = 0;
constexpr int kStoppedByTheGuard = 1;

// Runs the event loop; true when something ended it within five seconds.
bool LoopEnds()
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(kStoppedByTheGuard); });
    guard.start(5000);
    return QApplication::exec() == kQuitByTheProgram;
}

}  // namespace

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void abortEndsTheProgramAtOnce()
    {
        Shell shell;
        shell.eggWindow().show();
        QTimer::singleShot(0, EggWindowControls(shell.eggWindow()).abortButton, &QPushButton::click);
        QVERIFY(LoopEnds());
    }

    void closingTheWindowEndsTheProgram()
    {
        Shell shell;
        shell.eggWindow().show();
        QTimer::singleShot(0, &shell.eggWindow(), &QWidget::close);
        QVERIFY(LoopEnds());
    }

    void theEasterEggWindowStartsHidden()
    {
        Shell shell;
        shell.eggWindow().show();
        QVERIFY(shell.easterEggWindow().isHidden());
        QCOMPARE(shell.easterEggWindow().parentWidget(), &shell.eggWindow());
    }
};

}  // namespace hatchlex::testing

QTEST_MAIN(hatchlex::testing::ShellTest)
#include "shell_test.moc"
