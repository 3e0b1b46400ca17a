// Make Egg from end to end: the egg's bytes, every message, and what is left on disk.
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>
#include <QSignalSpy>

#include "tests/formats/egg_bytes.h"
#include "tests/ui/window_fixture.h"
#include "ui/error_report.h"
#include "ui/messages.h"

namespace hatchlex::testing {
namespace {

// The length comes from the std::string and not from a terminator, so the zero bytes of a small
// number survive: Le32Bytes(10) stays four bytes long.
QByteArray Le32Bytes(quint32 value)
{
    return QByteArray::fromStdString(Le32(value));
}

// The two lengths differ, 10 and 7 bytes, so an egg with the parents or their length fields
// swapped cannot match the expected bytes.
const QByteArray kMother = "dna2mother";
const QByteArray kFather = "dna2dad";

// A window with a valid mother (and father) chosen.
struct ReadyWindow : WindowFixture {
    // Fills in the parents through the window's own controls, so the same checks run as for a
    // user's choice.
    explicit ReadyWindow(bool withFather = false)
    {
        controls.motherFile->setText(Make(QStringLiteral("moms.gen"), kMother));
        if (withFather) {
            controls.fatherWanted->setChecked(true);
            controls.fatherFile->setText(Make(QStringLiteral("dads.gen"), kFather));
        }
        // Make Egg must be enabled before a test presses it, as click() on a disabled button does
        // nothing.
        WaitForFileChecks();
    }

    // Sparse, so a huge mother costs no disk.
    bool GrowMother(qint64 size) const
    {
        // ReadWrite keeps the present content, where WriteOnly alone would truncate it. The file
        // still begins with kMother, and resize() only adds length behind it.
        QFile mother(Path(QStringLiteral("moms.gen")));
        return mother.open(QIODevice::ReadWrite) && mother.resize(size);
    }

    // Presses Make Egg and saves to `name`, answering the quit question with `answer`.
    QString MakeEgg(const QString& name, QMessageBox::StandardButton answer = QMessageBox::No)
    {
        const QString output = Path(name);
        dialogs.NextFile(output);
        // Both answers are queued before the click, because click() runs the whole making of the
        // egg before it returns. The answer goes to the first message that comes up, whichever it
        // is: when the egg fails, the error message takes it, and when no message appears it stays
        // in the queue.
        dialogs.NextAnswer(answer);
        controls.makeEggButton->click();
        return output;
    }
};

}  // namespace

// Drives the real window with scripted dialogs. ReadyWindow sets up the parents, MakeEgg queues
// the file name and the answer and then clicks, and the tests afterwards compare the recorded
// messages and the files in the fixture's folder. Each test builds its own ReadyWindow, so no
// setting, queued answer or remembered folder passes from one test to the next.
class MakeEggTest : public QObject {
    Q_OBJECT

private slots:
    // Every optional part is switched on here, so this one comparison fixes the order and width of
    // all the fields.
    void writesTheSettingsOfTheWindow()
    {
        ReadyWindow f(true);
        const EggWindowControls& c = f.controls;
        c.gender->setItemIndex(2);
        // Five presses take the selector from its first egg, stored as 0, to the one stored as 5.
        for (int i = 0; i < 5; ++i)
            c.eggSelector->press(UpDown::Button::Next);
        c.descriptionWanted->setChecked(true);
        c.description->setPlainText(QStringLiteral("Café\nline"));
        const QString egg = f.MakeEgg(QStringLiteral("out.egg"));

        QCOMPARE(f.dialogs.fileDialogs, std::vector<QString>{"saveEggDialog"});
        QCOMPARE(f.dialogs.shown, std::vector<Message>{quitQuestion()});
        // The bytes in order: the tag, gender 2, egg 5, eight zeros, four letters for each parent,
        // then description, mother and father, each behind a four-byte length. The description
        // counts 10 because it is stored as Latin-1 with CR LF: "Café" takes 4 bytes, the line
        // break 2 and "line" 4. The whole egg is 6 + 8 + 8 + 4 + 10 + 4 + 10 + 4 + 7 = 61 bytes.
        const QByteArray expected = QByteArray("eggf\x02\x05", 6) + QByteArray(8, '\0') + "momsdads" + Le32Bytes(10)
                                    + "Caf\xE9\r\nline" + Le32Bytes(kMother.size()) + kMother
                                    + Le32Bytes(kFather.size()) + kFather;
        QCOMPARE(f.Read(egg), expected);
    }

    void anUncheckedDescriptionIsNotWritten()
    {
        ReadyWindow f;
        f.controls.description->setPlainText(QStringLiteral("kept in the memo only"));
        const QString egg = f.MakeEgg(QStringLiteral("out.egg"));
        // Without a father his four letters are zeros and the egg ends after the mother, with no
        // length field for him. The unchecked description still has its length field, holding 0.
        // The first ten zeros are gender, egg and the eight fixed zeros, which also shows that
        // both controls start at 0.
        QCOMPARE(f.Read(egg), QByteArray("eggf", 4) + QByteArray(10, '\0') + "moms" + QByteArray(4, '\0') + Le32Bytes(0)
                                  + Le32Bytes(kMother.size()) + kMother);
    }

    void quitQuestionEndsTheProgramOnYes()
    {
        ReadyWindow f;
        // The spy must exist before the click, since the signal is emitted while MakeEgg runs. The
        // window only asks for the end, so the test program itself goes on.
        QSignalSpy terminate(f.window.get(), &EggWindow::terminateRequested);
        f.MakeEgg(QStringLiteral("out.egg"), QMessageBox::Yes);
        QCOMPARE(terminate.count(), 1);
        // The other tests compare against quitQuestion() itself, so its wording, buttons and
        // default are pinned here once against literals.
        QCOMPARE(quitQuestion(), (Message{"Ovarox", "Egg File Created. \r\nDo you want to quit?", QMessageBox::Question,
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes}));
    }

    void answeringNoKeepsEverySettingForAnotherEgg()
    {
        ReadyWindow f(true);
        const EggWindowControls& c = f.controls;
        c.gender->setItemIndex(1);
        QSignalSpy terminate(f.window.get(), &EggWindow::terminateRequested);
        const QString first = f.MakeEgg(QStringLiteral("first.egg"));
        QCOMPARE(terminate.count(), 0);
        QVERIFY(f.MakeEggEnabled());
        QVERIFY(c.fatherWanted->isChecked());
        QCOMPARE(c.gender->itemIndex(), 1);
        const QString second = f.MakeEgg(QStringLiteral("second.egg"));
        // Equal bytes cover the settings that are not looked at one by one above. The check of
        // byte 4 then makes sure that the chosen gender was in both eggs, and not the default 0
        // twice.
        QCOMPARE(f.Read(second), f.Read(first));
        QCOMPARE(f.Read(first).at(4), '\x01');
    }

    void aFolderThatCannotHoldTheEggIsReported()
    {
        ReadyWindow f;
        // The user takes a second to read the message; nothing may come up over it.
        bool progressOverMessage = false;
        // The callback runs inside show(), before the message is answered. qWait keeps the event
        // loop turning, so a progress dialog still waiting for its timer would get its chance to
        // appear and be caught.
        f.dialogs.WhileShown([&](const Message&) {
            QTest::qWait(1000);
            const auto* progress = f.window->findChild<QProgressDialog*>();
            progressOverMessage = progress && progress->isVisible();
        });
        const QString output = f.MakeEgg(QStringLiteral("missing-folder/out.egg"));
        QVERIFY(!progressOverMessage);
        // A single message also means that the quit question did not follow the failure.
        QCOMPARE(f.dialogs.shown.size(), 1u);
        // The first line as it always read; below it, the file and the system's reason.
        const QString reason =
            QString::fromStdString(std::make_error_code(std::errc::no_such_file_or_directory).message());
#ifdef Q_OS_WIN  // Windows words its own reasons
        QVERIFY(f.dialogs.shown[0].text.startsWith("Unable to create Egg File in that location\r\n"
                                                   + QDir::toNativeSeparators(output) + ": "));
#else
        QCOMPARE(f.dialogs.shown[0].text, "Unable to create Egg File in that location\r\n" + output + ": " + reason);
#endif
        QCOMPARE(f.dialogs.shown[0].caption, QStringLiteral("Ovarox"));
        QCOMPARE(f.dialogs.shown[0].icon, QMessageBox::Critical);
        // The missing folder must not be created as a side effect of the attempt.
        QVERIFY(!QFileInfo::exists(f.Path(QStringLiteral("missing-folder"))));
    }

    void geneticsGoneSinceChosenIsReportedAndTheOldEggKept_data()
    {
        // Each parent is tried with and without an egg already at the output path, which makes
        // four rows.
        QTest::addColumn<QString>("gone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("oldEgg");  // empty: there was none
        const char* mother = "Unable to open Mother File - Egg File Creation Aborted";
        const char* father = "Unable to open Father File - Egg File Creation Aborted";
        QTest::newRow("mother") << "moms.gen" << mother << QByteArray();
        QTest::newRow("father") << "dads.gen" << father << QByteArray();
        QTest::newRow("mother, old egg") << "moms.gen" << mother << QByteArray("precious old egg");
        QTest::newRow("father, old egg") << "dads.gen" << father << QByteArray("precious old egg");
    }

    void geneticsGoneSinceChosenIsReportedAndTheOldEggKept()
    {
        QFETCH(QString, gone);
        QFETCH(QString, text);
        QFETCH(QByteArray, oldEgg);
        ReadyWindow f(true);
        QVERIFY(f.MakeEggEnabled());
        // The file goes only after its check has passed, so the button is still enabled and the
        // loss is first met while the egg is being made.
        QFile::remove(f.Path(gone));
        const QString output =
            oldEgg.isEmpty() ? f.Path(QStringLiteral("out.egg")) : f.Make(QStringLiteral("out.egg"), oldEgg);
        // filter() keeps every name that contains ".egg", so a partly written file called
        // something like "out.egg.part" would show up in the list as well.
        const auto onDisk = [&] { return QDir(f.folder.path()).entryList(QDir::Files).filter(QStringLiteral(".egg")); };
        const QStringList expectedOnDisk = oldEgg.isEmpty() ? QStringList() : QStringList{QStringLiteral("out.egg")};
        QStringList onDiskWhileShown;
        QByteArray eggWhileShown;
        // The folder is read while the message is up as well as afterwards: whatever was written
        // must be gone, and the old egg in place, before the user is told.
        f.dialogs.WhileShown([&](const Message&) {
            onDiskWhileShown = onDisk();
            eggWhileShown = f.Read(output);
        });
        f.MakeEgg(QStringLiteral("out.egg"));
        QCOMPARE(f.dialogs.shown.size(), 1u);
        QCOMPARE(f.dialogs.shown[0].caption, QStringLiteral("Ovarox"));
        QCOMPARE(f.dialogs.shown[0].icon, QMessageBox::Information);
        // Only the start is compared, because the system's own reason follows the colon.
        QVERIFY2(f.dialogs.shown[0].text.startsWith(text + "\r\n" + QDir::toNativeSeparators(f.Path(gone)) + ": "),
                 qPrintable(f.dialogs.shown[0].text));
        QCOMPARE(onDiskWhileShown, expectedOnDisk);
        QCOMPARE(eggWhileShown, oldEgg);
        QCOMPARE(onDisk(), expectedOnDisk);
        QCOMPARE(f.Read(output), oldEgg);
    }

    void anEggOverItsOwnGeneticsIsRefused()
    {
        ReadyWindow f(true);
        const QString output = f.MakeEgg(QStringLiteral("dads.gen"));
        // The whole list is compared, so the refusal is the only message and no quit question
        // comes after it.
        QCOMPARE(f.dialogs.shown,
                 (std::vector<Message>{{"Ovarox",
                                        "Unable to create Egg File over one of its own genetics files\r\n"
                                            + QDir::toNativeSeparators(output),
                                        QMessageBox::Critical}}));
        QCOMPARE(f.Read(f.Path(QStringLiteral("dads.gen"))), kFather);
    }

    void aFailureWhileCopyingReachesTheGeneralErrorReport()
    {
        ReadyWindow f;
        // The mother grows too large for an egg after she was checked.
        QVERIFY(f.GrowMother(qint64{1} << 32));
        QVERIFY(f.MakeEggEnabled());

        const QString output = f.MakeEgg(QStringLiteral("out.egg"));
        QCOMPARE(f.dialogs.shown.size(), 1u);
        const Message& report = f.dialogs.shown[0];
        // This caption tells the general report apart from the window's own messages, which use
        // "Ovarox".
        QCOMPARE(report.caption, QStringLiteral("Vivlings2 Hatchlex"));
        QCOMPARE(report.icon, QMessageBox::Critical);
        QCOMPARE(report.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(report.text.contains(QStringLiteral("too large for an egg")));
        QVERIFY(report.text.endsWith(QStringLiteral(").")));
        QVERIFY(!QFileInfo::exists(output));
        QVERIFY(f.MakeEggEnabled());
    }

    void aLongWriteShowsProgressAndCancelLeavesNoTrace()
    {
        ReadyWindow f;
        // A mother of 3.5 GiB takes seconds to copy.
        QVERIFY(f.GrowMother(qint64{7} << 29));
        const QString output = f.Make(QStringLiteral("out.egg"), "precious old egg");
        bool progressShown = false;
        bool windowTookClicks = true;
        QTimer canceller;
        // MakeEgg does not return until the egg is done or cancelled, so the cancel has to come
        // from a timer that fires in the event loop running meanwhile. Ticks before the progress
        // dialog is up, and those after the cancel, do nothing.
        QObject::connect(&canceller, &QTimer::timeout, [&] {
            auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!progress || progressShown)
                return;
            progressShown = true;
            QVERIFY(progress->labelText().contains(QStringLiteral("egg")));
            // Meanwhile the window draws but takes no input: no second Make Egg.
            QTest::mouseClick(f.controls.makeEggButton, Qt::LeftButton);
            // The first press has already recorded one save dialog; a second entry would mean that
            // this click got through.
            windowTookClicks = f.dialogs.fileDialogs.size() > 1;
            progress->cancel();
        });
        canceller.start(20);

        f.MakeEgg(QStringLiteral("out.egg"));
        QVERIFY(progressShown);
        QVERIFY(!windowTookClicks);
        QCOMPARE(f.dialogs.shown, std::vector<Message>{});  // a cancel needs no message
        QCOMPARE(f.Read(output), QByteArray("precious old egg"));
        // The full list of names shows that no partly written file stays beside the old egg.
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files), (QStringList{"moms.gen", "out.egg"}));
    }

    void theGeneralErrorReportEndsWithOneFullStop_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("shown");
        // A stop is added only when the text does not end with one, so even an empty error gives
        // ".".
        QTest::newRow("without") << "Disk full"
                                 << "Disk full.";
        QTest::newRow("with") << "Disk full."
                              << "Disk full.";
        QTest::newRow("empty") << ""
                               << ".";
    }

    void theGeneralErrorReportEndsWithOneFullStop()
    {
        QFETCH(QString, error);
        QFETCH(QString, shown);
        QCOMPARE(generalErrorMessage(error).text, shown);
    }

    void theSaveDialogOffersTheMothersNameFirstThenStartsAtTheLastEgg()
    {
        ReadyWindow f;
        // The dialog is read after chooseFile has returned, so the window must keep it alive until
        // then. A scripted answer does not touch the dialog, which therefore still holds the
        // folder and name it was opened with, not the path the script returned.
        const auto shownAt = [&f] {
            const QFileDialog& dialog = *f.dialogs.lastFileDialog;
            return std::pair(dialog.directory().absolutePath(), dialog.selectedFiles().value(0));
        };
        const QString folder = QFileInfo(f.Path(QStringLiteral("moms.gen"))).absolutePath();
        f.controls.makeEggButton->click();  // cancelled
        QCOMPARE(shownAt(), std::pair(folder, folder + QStringLiteral("/moms.egg")));
        QCOMPARE(f.dialogs.lastFileDialog->windowTitle(), QStringLiteral("Save Egg As"));

        // A cancel chose no egg: the next dialog offers the newest mother's name, beside her.
        QVERIFY(QDir(folder).mkdir(QStringLiteral("parents")));
        // The capital suffix is replaced too: "Rosa.GEN" is offered as "Rosa.egg", not
        // "Rosa.GEN.egg".
        f.controls.motherFile->setText(f.Make(QStringLiteral("parents/Rosa.GEN"), kMother));
        f.WaitForFileChecks();
        f.MakeEgg(QStringLiteral("out/egg1.egg"));  // a folder that is not there yet: nothing is written
        QCOMPARE(shownAt(),
                 std::pair(folder + QStringLiteral("/parents"), folder + QStringLiteral("/parents/Rosa.egg")));

        QVERIFY(QDir(folder).mkdir(QStringLiteral("out")));
        // Now that the folder exists this egg is written, and only a written egg moves the
        // starting place. The failed attempt at the same path did not count.
        f.MakeEgg(QStringLiteral("out/egg1.egg"));
        // The next one starts beside it, so a name typed over the old one lands there too.
        f.MakeEgg(QStringLiteral("out/egg2.egg"));
        QCOMPARE(shownAt(), std::pair(folder + QStringLiteral("/out"), folder + QStringLiteral("/out/egg1.egg")));
    }

    void cancellingTheSaveDialogWritesNothing()
    {
        ReadyWindow f;
        // No file is queued, so the scripted dialog answers as if the user had cancelled.
        f.controls.makeEggButton->click();
        QCOMPARE(f.dialogs.fileDialogs, std::vector<QString>{"saveEggDialog"});
        QVERIFY(f.dialogs.shown.empty());
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files), QStringList{"moms.gen"});
    }
};

}  // namespace hatchlex::testing

QTEST_MAIN(hatchlex::testing::MakeEggTest)
#include "make_egg_test.moc"
