// The open buttons: choosing a genetics file through the dialog and checking it.
#include <QFileDialog>
#include <QFileInfo>
#include <QToolButton>

#include "ui/messages.h"
#include "tests/formats/egg_bytes.h"
#include "tests/ui/window_fixture.h"

namespace hatchlex::testing {

// Opens genetics files by button and by key and checks what reaches the two file fields, the
// messages and Make Egg. The dialogs take their answers in order from a queue filled beforehand,
// and an empty queue or a nullopt entry means cancel. A chosen file goes through the check for
// "dna2" before its path enters the field, and a refused one leaves the field as it was.
// Throughout an opening, its message included, the window reports isOpeningGeneticsFile, which
// must be false again once the click returns.
class OpenCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void cancellingChangesNothing()
    {
        WindowFixture f;
        // The father's dialog opens only while a father is wanted, so the box is checked before
        // his button is clicked.
        f.controls.fatherWanted->setChecked(true);
        f.controls.openMotherButton->click();
        f.controls.openFatherButton->click();
        QCOMPARE(f.dialogs.fileDialogs, (std::vector<QString>{"openGeneticsDialog", "openGeneticsDialog"}));
        QVERIFY(f.dialogs.shown.empty());
        QCOMPARE(f.controls.motherFile->text(), noFileText());
        QCOMPARE(f.controls.fatherFile->text(), noFileText());
    }

    void aChosenGeneticsFileFillsItsFieldWhileHeldAndIsValidatedAfterwards()
    {
        WindowFixture f;
        EggWindow& w = *f.window;
        const EggWindowControls& c = f.controls;
        const QString mother = f.Make(QStringLiteral("mom.gen"), "dna2mother");
        // One entry per change of the text, with the state at that moment. The single true
        // expected below says two things: the path was set once, and the window was still opening
        // the file when it was.
        std::vector<bool> openingDuringChange;
        QObject::connect(c.motherFile, &QLineEdit::textChanged,
                         [&] { openingDuringChange.push_back(w.isOpeningGeneticsFile()); });

        f.dialogs.NextFile(mother);
        c.openMotherButton->click();
        QCOMPARE(c.motherFile->text(), mother);
        QCOMPARE(openingDuringChange, std::vector<bool>{true});
        QVERIFY(!w.isOpeningGeneticsFile());
        QVERIFY(f.MakeEggEnabled());
        QVERIFY(f.dialogs.shown.empty());
    }

    void theOpenDialogStartsAtThePreviousChoice()
    {
        WindowFixture f;
        QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("parents")));
        // The four bytes "dna2" alone already count as genetics.
        const QString mother = f.Make(QStringLiteral("parents/mom.gen"), "dna2");
        f.dialogs.NextFile(mother);
        f.controls.openMotherButton->click();
        f.controls.fatherWanted->setChecked(true);
        // The father's dialog has no queued answer and is cancelled, but it is still there to be
        // inspected. It starts at the mother's file, so the two buttons share the last choice.
        f.controls.openFatherButton->click();
        const QFileDialog& dialog = *f.dialogs.lastFileDialog;
        QCOMPARE(dialog.directory().absolutePath(), QFileInfo(mother).absolutePath());
        QCOMPARE(QFileInfo(dialog.selectedFiles().value(0)).fileName(), QStringLiteral("mom.gen"));
    }

    void bothOpenDialogsAreReachedFromTheKeyboard()
    {
        WindowFixture f;
        const EggWindowControls& c = f.controls;
        f.window->show();
        // Focus and shortcuts work only in an active window, so the keys must wait for it.
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        const QString mother = f.Make(QStringLiteral("mom.gen"), "dna2");
        const QString father = f.Make(QStringLiteral("dad.gen"), "dna2");
        // F4 and Alt+Down are answered with cancel and only Ctrl+O with the file, so three dialogs
        // must have opened before the field holds the mother.
        f.dialogs.NextFile(std::nullopt);
        f.dialogs.NextFile(std::nullopt);
        f.dialogs.NextFile(mother);
        c.motherFile->setFocus();
        QTest::keyClick(c.motherFile, Qt::Key_F4);
        QTest::keyClick(c.motherFile, Qt::Key_Down, Qt::AltModifier);
        c.gender->item(0)->setFocus();
        QTest::keyClick(c.gender->item(0), Qt::Key_O, Qt::ControlModifier);  // from anywhere in the window
        QCOMPARE(f.dialogs.fileDialogs.size(), 3u);
        QCOMPARE(c.motherFile->text(), mother);

        // The father's only while a father is wanted.
        c.fatherFile->setFocus();
        QTest::keyClick(c.fatherFile, Qt::Key_F4);
        // The count stays at three: the key was ignored, not answered with a cancel.
        QCOMPARE(f.dialogs.fileDialogs.size(), 3u);
        c.fatherWanted->setChecked(true);
        c.fatherFile->setFocus();
        f.dialogs.NextFile(father);
        QTest::keyClick(c.fatherFile, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(c.fatherFile->text(), father);
        QCOMPARE(c.openMotherButton->accessibleName(), QStringLiteral("Open mother file"));
        QCOMPARE(c.openFatherButton->accessibleName(), QStringLiteral("Open father file"));
    }

    // The keys go where the focus is; the file dialogs, reached by keys, answer as scripted.
    void theWholeJobByKeysAlone()
    {
        WindowFixture f;
        const EggWindowControls& c = f.controls;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        const QString mother = f.Make(QStringLiteral("mom.gen"), "dna2mom");
        const QString father = f.Make(QStringLiteral("dad.gen"), "dna2dad");
        const QString egg = f.Path(QStringLiteral("keys.egg"));
        // The queue follows the order in which the keys below reach the dialogs: mother, father,
        // egg.
        for (const QString& file : {mother, father, egg})
            f.dialogs.NextFile(file);
        f.dialogs.NextAnswer(QMessageBox::No);
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            // Looks up the focus anew for each key, as the key before may have moved it. There
            // must be a focused widget, which is why the window is waited for above.
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        };

        press(Qt::Key_Right);  // Male
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c.motherFile);
        press(Qt::Key_F4);
        QCOMPARE(c.motherFile->text(), mother);
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c.fatherWanted);
        // Space checks the box; the two keys after it lead back to the father's side and take the
        // second file from the queue.
        press(Qt::Key_Space);
        press(Qt::Key_Backtab);
        press(Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(c.fatherFile->text(), father);
        QVERIFY(f.MakeEggEnabled());  // and so a tab stop

        // The numbers of Tab and Backtab presses in this test follow the window's tab order while
        // Make Egg is on. A new stop in between changes them, and the focus checks show at which
        // stretch.
        for (int i = 0; i < 4; ++i)
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c.eggSelector);
        // Two steps up from egg 0 give egg 2.
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        press(Qt::Key_Space);  // the description, which takes the focus
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Hi"));
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), c.makeEggButton);
        press(Qt::Key_Space);

        QCOMPARE(f.dialogs.fileDialogs,
                 (std::vector<QString>{"openGeneticsDialog", "openGeneticsDialog", "saveEggDialog"}));
        // Gender 1 comes from the Right key and egg 2 from the two Up keys. The names here have
        // three letters, so the fourth byte of each is a full stop, "mom." and "dad.". "Hi" has
        // length 2 and each parent length 7.
        QCOMPARE(f.Read(egg), QByteArray::fromStdString("eggf\x01\x02" + Zeros(8) + "mom.dad." + Le32(2) + "Hi"
                                                        + Le32(7) + "dna2mom" + Le32(7) + "dna2dad"));
    }

    void aValidFatherCompletesTheInputs()
    {
        WindowFixture f;
        const EggWindowControls& c = f.controls;
        c.motherFile->setText(f.Make(QStringLiteral("mom.gen"), "dna2"));
        c.fatherWanted->setChecked(true);
        // A wanted father without a file keeps Make Egg off, even though the mother is valid.
        QVERIFY(!f.MakeEggEnabled());
        const QString father = f.Make(QStringLiteral("dad.gen"), "dna2father");
        f.dialogs.NextFile(father);
        c.openFatherButton->click();
        QCOMPARE(c.fatherFile->text(), father);
        // Opening the father must not touch the mother's field.
        QCOMPARE(c.motherFile->text(), f.Path(QStringLiteral("mom.gen")));
        QVERIFY(f.MakeEggEnabled());
    }

    void aFileThatIsNotGeneticsIsRefusedAndThePreviousPathStays_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("why");  // after the file's name
        QTest::addColumn<QMessageBox::Icon>("icon");
        const QString notGenetics = QStringLiteral("That is not a Vivlings2 Genetics File");
        const QString noMagic = QStringLiteral(": it does not start with \"dna2\"");
        // The length 8 is given because the text has a zero byte in it, at which the plain
        // constructor would stop.
        QTest::newRow("other content") << QByteArray("MZ\x90\0rest", 8) << true << "Hatchlex" << notGenetics << noMagic
                                       << QMessageBox::Warning;
        // Three bytes, one fewer than "dna2": a short read must lead to the same refusal as wrong
        // content.
        QTest::newRow("shorter than the magic")
            << QByteArray("dna") << true << "Hatchlex" << notGenetics << noMagic << QMessageBox::Warning;
        // The file is never made, so the empty bytes are not used; the system's reason takes the
        // place of the missing magic.
        QTest::newRow("gone before it was opened")
            << QByteArray() << false << "Hatchlex"
            << "Failed to handle GEN properly."
            << QStringLiteral(": ")
                   + QString::fromStdString(std::make_error_code(std::errc::no_such_file_or_directory).message())
            << QMessageBox::Critical;
    }

    void aFileThatIsNotGeneticsIsRefusedAndThePreviousPathStays()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QFETCH(QString, caption);
        QFETCH(QString, firstLine);
        QFETCH(QString, why);
        QFETCH(QMessageBox::Icon, icon);
        WindowFixture f;
        // A good file is chosen first, so that the refusal has a path to leave in place.
        const QString previous = f.Make(QStringLiteral("good.gen"), "dna2");
        f.dialogs.NextFile(previous);
        f.controls.openMotherButton->click();

        const QString chosen = exists ? f.Make(QStringLiteral("bad.gen"), bytes) : f.Path(QStringLiteral("gone.gen"));
        f.dialogs.NextFile(chosen);
        bool heldDuringMessage = false;
        // Set after the first opening, so it sees the refusal's message alone.
        f.dialogs.WhileShown([&](const Message&) { heldDuringMessage = f.window->isOpeningGeneticsFile(); });
        f.controls.openMotherButton->click();

        QCOMPARE(f.dialogs.shown.size(), 1u);
        const Message& shown = f.dialogs.shown[0];
        QCOMPARE(shown.caption, caption);
        QCOMPARE(shown.icon, icon);
        // The first line as it always read; below it, the file and the reason.
#ifdef Q_OS_WIN  // Windows words its own reasons
        QVERIFY2(shown.text.startsWith(firstLine + "\r\n" + QDir::toNativeSeparators(chosen) + ": "),
                 qPrintable(shown.text));
#else
        QCOMPARE(shown.text, firstLine + "\r\n" + chosen + why);
#endif
        QVERIFY(heldDuringMessage);
        QCOMPARE(f.controls.motherFile->text(), previous);
        QVERIFY(!f.window->isOpeningGeneticsFile());
        // The earlier mother is still valid, so a refused file does not cost the user Make Egg.
        QVERIFY(f.MakeEggEnabled());
    }
};

}  // namespace hatchlex::testing

// The test class is defined in this source file, so its moc output is included below; without it
// the program would not link.
QTEST_MAIN(hatchlex::testing::OpenCommandsTest)
#include "open_commands_test.moc"
