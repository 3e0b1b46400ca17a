// A session that ends while an egg is written: the write is cancelled and
// cleaned up before the program ends.
#include <csignal>

#include <QEventLoop>
#include <QTimer>

#include "app/termination_signals.h"
#include "tests/ui/window_fixture.h"

namespace hatchlex::testing {

class TerminationTest : public QObject {
    Q_OBJECT

private slots:
    // One test only: once the program is told to end, no event loop runs again.
    void aSignalDuringAWriteCancelsItThenEndsTheProgram()
    {
        endOnTerminationSignals();
        WindowFixture f;
        const QString mother = f.Make(QStringLiteral("moms.gen"), "dna2");
        // A sparse mother of 3.5 GiB takes seconds to copy.
        QVERIFY(QFile(mother).resize(qint64{7} << 29));
        f.controls.motherFile->setText(mother);
        QVERIFY(f.MakeEggEnabled());
        const QString output = f.Make(QStringLiteral("out.egg"), "precious old egg");

        QTimer::singleShot(300, [] { std::raise(SIGTERM); });
        f.dialogs.NextFile(output);
        f.controls.makeEggButton->click();

        // The program is told to end: any event loop, its main one too, ends at once.
        QCOMPARE(QEventLoop().exec(), -1);
        QCOMPARE(f.dialogs.shown, std::vector<Message>{});  // neither a failure nor the quit question
        QCOMPARE(f.Read(output), QByteArray("precious old egg"));
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files), (QStringList{"moms.gen", "out.egg"}));
    }
};

}  // namespace hatchlex::testing

QTEST_MAIN(hatchlex::testing::TerminationTest)
#include "termination_test.moc"
