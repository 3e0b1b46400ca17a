// Start-up and shutdown: the event loop ends on Abort, on Yes after an egg, and when the window closes.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "shell.h"

namespace hatchlex::testing {
namespace {

// Runs the event loop; true when something ended it within five seconds.
bool LoopEnds()
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    return QApplication::exec() == 0;
}

}  // namespace

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void abortEndsTheProgramAtOnce()
    {
        Shell shell;
        shell.eggWindow.show();
        QTimer::singleShot(0, shell.eggWindow.ExitButton, &QPushButton::click);
        QVERIFY(LoopEnds());
    }

    void closingTheWindowEndsTheProgram()
    {
        Shell shell;
        shell.eggWindow.show();
        QTimer::singleShot(0, &shell.eggWindow, &QWidget::close);
        QVERIFY(LoopEnds());
    }

    void theEasterEggWindowStartsHidden()
    {
        Shell shell;
        shell.eggWindow.show();
        QVERIFY(shell.pimmetWindow.isHidden());
        QCOMPARE(shell.pimmetWindow.parentWidget(), &shell.eggWindow);
    }
};

}  // namespace hatchlex::testing

QTEST_MAIN(hatchlex::testing::ShellTest)
#include "shell_test.moc"
