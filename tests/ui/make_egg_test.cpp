// Make Egg from end to end: the egg's bytes, every message, and what is left on disk.
#include <QFileInfo>
#include "description_memo.h"
#include <QSignalSpy>

#include "error_report.h"
#include "messages.h"
#include "radio_group.h"
#include "window_fixture.h"

namespace hatchlex::testing {
namespace {

QByteArray Le32(quint32 value)
{
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
    return bytes;
}

const QByteArray kMother = "dna2mother";
const QByteArray kFather = "dna2dad";

// A window with a valid mother (and father) chosen.
struct ReadyWindow : WindowFixture {
    explicit ReadyWindow(bool withFather = false)
    {
        window->MotherFile->setText(Make(QStringLiteral("moms.gen"), kMother));
        if (withFather) {
            window->FatherWant->setChecked(true);
            window->FatherFile->setText(Make(QStringLiteral("dads.gen"), kFather));
        }
    }

    // Presses Make Egg and saves to `name`, answering the quit question with `answer`.
    QString MakeEgg(const QString& name, QMessageBox::StandardButton answer = QMessageBox::No)
    {
        const QString output = Path(name);
        dialogs.NextFile(output);
        dialogs.NextAnswer(answer);
        window->CompileButton->click();
        return output;
    }
};

}  // namespace

class MakeEggTest : public QObject {
    Q_OBJECT

private slots:
    void writesTheSettingsOfTheWindow()
    {
        ReadyWindow f(true);
        TEggWindow& w = *f.window;
        w.Gender->SetItemIndex(2);
        for (int i = 0; i < 5; ++i)
            w.EggSelector->Press(UpDown::Button::Next);
        w.DescriptIn->setChecked(true);
        w.Description->setPlainText(QStringLiteral("Café\nline"));
        const QString egg = f.MakeEgg(QStringLiteral("out.egg"));

        QCOMPARE(f.dialogs.fileDialogs, std::vector<QString>{"SaveEgg"});
        QCOMPARE(f.dialogs.shown, std::vector<Message>{QuitQuestion()});
        const QByteArray expected = QByteArray("eggf\x02\x05", 6) + QByteArray(8, '\0') + "momsdads" + Le32(10)
            + "Caf\xE9\r\nline" + Le32(kMother.size()) + kMother + Le32(kFather.size()) + kFather;
        QCOMPARE(f.Read(egg), expected);
    }

    void anUncheckedDescriptionIsNotWritten()
    {
        ReadyWindow f;
        f.window->Description->setPlainText(QStringLiteral("kept in the memo only"));
        const QString egg = f.MakeEgg(QStringLiteral("out.egg"));
        QCOMPARE(f.Read(egg), QByteArray("eggf", 4) + QByteArray(10, '\0') + "moms" + QByteArray(4, '\0') + Le32(0)
                                  + Le32(kMother.size()) + kMother);
    }

    void quitQuestionEndsTheProgramOnYes()
    {
        ReadyWindow f;
        QSignalSpy terminate(f.window.get(), &TEggWindow::terminateRequested);
        f.MakeEgg(QStringLiteral("out.egg"), QMessageBox::Yes);
        QCOMPARE(terminate.count(), 1);
        QCOMPARE(QuitQuestion(), (Message{"Ovarox", "Egg File Created. \r\nDo you want to quit?", QMessageBox::Question,
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes}));
    }

    void answeringNoKeepsEverySettingForAnotherEgg()
    {
        ReadyWindow f(true);
        TEggWindow& w = *f.window;
        w.Gender->SetItemIndex(1);
        QSignalSpy terminate(f.window.get(), &TEggWindow::terminateRequested);
        const QString first = f.MakeEgg(QStringLiteral("first.egg"));
        QCOMPARE(terminate.count(), 0);
        QVERIFY(f.MakeEggEnabled());
        QVERIFY(w.FatherWant->isChecked());
        QCOMPARE(w.Gender->ItemIndex(), 1);
        const QString second = f.MakeEgg(QStringLiteral("second.egg"));
        QCOMPARE(f.Read(second), f.Read(first));
        QCOMPARE(f.Read(first).at(4), '\x01');
    }

    void aFolderThatCannotHoldTheEggIsReported()
    {
        ReadyWindow f;
        f.MakeEgg(QStringLiteral("missing-folder/out.egg"));
        QCOMPARE(f.dialogs.shown, std::vector<Message>{EggFailureMessage(EggOutcome::CannotCreate)});
        QCOMPARE(f.dialogs.shown[0].text, QStringLiteral("Unable to create Egg File in that location"));
        QCOMPARE(f.dialogs.shown[0].caption, QStringLiteral("Ovarox"));
        QCOMPARE(f.dialogs.shown[0].icon, QMessageBox::Critical);
        QVERIFY(!QFileInfo::exists(f.Path(QStringLiteral("missing-folder"))));
    }

    void geneticsGoneSinceChosenIsReportedWhileThePartialEggIsOnDisk_data()
    {
        QTest::addColumn<QString>("gone");
        QTest::addColumn<QString>("text");
        QTest::newRow("mother") << "moms.gen" << "Unable to open Mother File - Egg File Creation Aborted";
        QTest::newRow("father") << "dads.gen" << "Unable to open Father File - Egg File Creation Aborted";
    }

    void geneticsGoneSinceChosenIsReportedWhileThePartialEggIsOnDisk()
    {
        QFETCH(QString, gone);
        QFETCH(QString, text);
        ReadyWindow f(true);
        QVERIFY(f.MakeEggEnabled());
        QFile::remove(f.Path(gone));
        const QString output = f.Path(QStringLiteral("out.egg"));
        bool onDiskWhileShown = false;
        f.dialogs.WhileShown([&](const Message&) { onDiskWhileShown = QFileInfo::exists(output); });
        f.MakeEgg(QStringLiteral("out.egg"));
        QCOMPARE(f.dialogs.shown, (std::vector<Message>{{"Ovarox", text, QMessageBox::Information}}));
        QVERIFY(onDiskWhileShown);
        QVERIFY(!QFileInfo::exists(output));
    }

    void anEggOverItsOwnGeneticsIsRefused()
    {
        ReadyWindow f(true);
        f.MakeEgg(QStringLiteral("dads.gen"));
        QCOMPARE(f.dialogs.shown, (std::vector<Message>{{"Ovarox", "Unable to create Egg File over one of its own genetics files",
                                                          QMessageBox::Critical}}));
        QCOMPARE(f.Read(f.Path(QStringLiteral("dads.gen"))), kFather);
    }

    void aFailureWhileCopyingReachesTheGeneralErrorReport()
    {
        ReadyWindow f;
        // Too large for an egg's size field, yet a genetics file; sparse, so it costs no disk.
        QFile huge(f.Path(QStringLiteral("moms.gen")));
        QVERIFY(huge.open(QIODevice::ReadWrite));
        QVERIFY(huge.resize(qint64{1} << 32));
        huge.close();
        f.window->MotherFile->setText(f.Path(QStringLiteral("moms.gen")) + QStringLiteral(" "));
        f.window->MotherFile->setText(f.Path(QStringLiteral("moms.gen")));
        QVERIFY(f.MakeEggEnabled());

        const QString output = f.MakeEgg(QStringLiteral("out.egg"));
        QCOMPARE(f.dialogs.shown.size(), 1u);
        const Message& report = f.dialogs.shown[0];
        QCOMPARE(report.caption, QStringLiteral("Vivlings2 Hatchlex"));
        QCOMPARE(report.icon, QMessageBox::Critical);
        QCOMPARE(report.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(report.text.contains(QStringLiteral("too large for an egg")));
        QVERIFY(report.text.endsWith(QStringLiteral(").")));
        QVERIFY(!QFileInfo::exists(output));
        QVERIFY(f.MakeEggEnabled());
    }

    void theGeneralErrorReportEndsWithOneFullStop_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("shown");
        QTest::newRow("without") << "Disk full" << "Disk full.";
        QTest::newRow("with") << "Disk full." << "Disk full.";
        QTest::newRow("empty") << "" << ".";
    }

    void theGeneralErrorReportEndsWithOneFullStop()
    {
        QFETCH(QString, error);
        QFETCH(QString, shown);
        QCOMPARE(GeneralErrorMessage(error).text, shown);
    }

    void cancellingTheSaveDialogWritesNothing()
    {
        ReadyWindow f;
        f.window->CompileButton->click();
        QCOMPARE(f.dialogs.fileDialogs, std::vector<QString>{"SaveEgg"});
        QVERIFY(f.dialogs.shown.empty());
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files), QStringList{"moms.gen"});
    }
};

}  // namespace hatchlex::testing

QTEST_MAIN(hatchlex::testing::MakeEggTest)
#include "make_egg_test.moc"
