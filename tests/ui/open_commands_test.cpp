// The open buttons: choosing a genetics file through the dialog and checking it.
#include <QToolButton>

#include "messages.h"
#include "window_fixture.h"

namespace hatchlex::testing {

class OpenCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void cancellingChangesNothing()
    {
        WindowFixture f;
        f.window->FatherWant->setChecked(true);
        f.window->MotherOpen->click();
        f.window->FatherOpen->click();
        QCOMPARE(f.dialogs.fileDialogs, (std::vector<QString>{"OpenGEN", "OpenGEN"}));
        QVERIFY(f.dialogs.shown.empty());
        QCOMPARE(f.window->MotherFile->text(), kNoFile);
        QCOMPARE(f.window->FatherFile->text(), kNoFile);
    }

    void aChosenGeneticsFileFillsItsFieldWhileHeldAndIsValidatedAfterwards()
    {
        WindowFixture f;
        TEggWindow& w = *f.window;
        const QString mother = f.Make(QStringLiteral("mom.gen"), "dna2mother");
        std::vector<bool> openingDuringChange;
        QObject::connect(w.MotherFile, &QLineEdit::textChanged, [&] { openingDuringChange.push_back(w.OpeningGen); });

        f.dialogs.NextFile(mother);
        w.MotherOpen->click();
        QCOMPARE(w.MotherFile->text(), mother);
        QCOMPARE(openingDuringChange, std::vector<bool>{true});
        QVERIFY(!w.OpeningGen);
        QVERIFY(f.MakeEggEnabled());
        QVERIFY(f.dialogs.shown.empty());
    }

    void aValidFatherCompletesTheInputs()
    {
        WindowFixture f;
        TEggWindow& w = *f.window;
        w.MotherFile->setText(f.Make(QStringLiteral("mom.gen"), "dna2"));
        w.FatherWant->setChecked(true);
        QVERIFY(!f.MakeEggEnabled());
        const QString father = f.Make(QStringLiteral("dad.gen"), "dna2father");
        f.dialogs.NextFile(father);
        w.FatherOpen->click();
        QCOMPARE(w.FatherFile->text(), father);
        QCOMPARE(w.MotherFile->text(), f.Path(QStringLiteral("mom.gen")));
        QVERIFY(f.MakeEggEnabled());
    }

    void aFileThatIsNotGeneticsIsRefusedAndThePreviousPathStays_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<Message>("expected");
        QTest::newRow("other content") << QByteArray("MZ\x90\0rest", 8) << true << NotGeneticsMessage();
        QTest::newRow("shorter than the magic") << QByteArray("dna") << true << NotGeneticsMessage();
        QTest::newRow("gone before it was opened") << QByteArray() << false << CannotHandleGenMessage();
    }

    void aFileThatIsNotGeneticsIsRefusedAndThePreviousPathStays()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QFETCH(Message, expected);
        WindowFixture f;
        const QString previous = f.Make(QStringLiteral("good.gen"), "dna2");
        f.dialogs.NextFile(previous);
        f.window->MotherOpen->click();

        const QString chosen = exists ? f.Make(QStringLiteral("bad.gen"), bytes) : f.Path(QStringLiteral("gone.gen"));
        f.dialogs.NextFile(chosen);
        bool heldDuringMessage = false;
        f.dialogs.WhileShown([&](const Message&) { heldDuringMessage = f.window->OpeningGen; });
        f.window->MotherOpen->click();

        QCOMPARE(f.dialogs.shown, std::vector<Message>{expected});
        QVERIFY(heldDuringMessage);
        QCOMPARE(f.window->MotherFile->text(), previous);
        QVERIFY(!f.window->OpeningGen);
        QVERIFY(f.MakeEggEnabled());
    }

    void theMessagesReadAsWritten()
    {
        QCOMPARE(NotGeneticsMessage(), (Message{"Hatchlex", "That is not a Vivlings2 Genetics File",
                                                QMessageBox::Warning}));
        QCOMPARE(CannotHandleGenMessage(), (Message{"Hatchlex", "Failed to handle GEN properly.",
                                                    QMessageBox::Critical}));
    }
};

}  // namespace hatchlex::testing

QTEST_MAIN(hatchlex::testing::OpenCommandsTest)
#include "open_commands_test.moc"
