// The main window's layout, initial state and the rules that keep its controls consistent.
#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

#include "ui/controls/description_memo.h"
#include "ui/messages.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/radio_group.h"
#include "tests/current_folder.h"
#include "tests/ui/window_fixture.h"
#include "ui/files/path_text.h"

namespace hatchlex::testing {

// Builds a fresh WindowFixture in each test, drives its controls by text, key, click or event, and
// compares what the window shows with the rule under test. Genetics files are written with the
// fixture's Make and named in the parent fields; their check runs in the background, so most tests
// ask MakeEggEnabled, which gives the settled answer, and not the button itself. Slots ending in
// _data supply the rows for the slot of the same name. Steps within a test share one window, so
// later ones start from the state earlier ones left.
class WindowRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Read-only it has no caret, so without a mark the focus would vanish there.
    void theReadOnlyDescriptionShowsWhenItHasTheFocus()
    {
        WindowFixture f;
        f.window->show();
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->setAttribute(Qt::WA_KeyboardFocusChange);  // as after a Tab
        // The picture without focus has to be taken first, as it is what the later one is compared
        // with.
        const QImage without = f.controls.description->grab().toImage();
        f.controls.description->setFocus(Qt::TabFocusReason);
        // These two rule out a false pass: the memo must hold the focus and still be read-only, or
        // the difference could come from a caret.
        QVERIFY(f.controls.description->hasFocus());
        QVERIFY(f.controls.description->isReadOnly());
        QVERIFY(f.controls.description->grab().toImage() != without);
    }

    // Nothing is touched before the checks, so these are the values the window sets up by itself.
    // A changed default has to be changed here too.
    void startsReadyForAMother()
    {
        WindowFixture f;
        EggWindow& w = *f.window;
        const EggWindowControls& c = f.controls;
        QCOMPARE(w.windowTitle(), QStringLiteral("Ovarox"));
        QCOMPARE(w.size(), QSize(243, 281));
        // Equal minimum and maximum sizes are what keep the window from being resized.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        // A single fixed border with a caption and nothing more: no resize edges on Windows, no buttons.
        QCOMPARE(w.windowFlags() & ~Qt::WindowType_Mask,
                 Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
        QCOMPARE(c.gender->itemIndex(), 0);
        QCOMPARE(c.gender->item(0)->text(), QStringLiteral("Random"));
        QCOMPARE(w.eggPictureIndex(), 0);
        QCOMPARE(c.eggSelector->position(), 0);
        QCOMPARE(c.eggPicture->picture(), withTransparentGround(loadEggPictures()[0]));
        QCOMPARE(c.motherFile->text(), noFileText());
        QCOMPARE(c.fatherFile->text(), noFileText());
        // Only the mother can be typed in at the start; the father field and its button wait for
        // the Father file box.
        QVERIFY(!c.motherFile->isReadOnly());
        QVERIFY(c.fatherFile->isReadOnly());
        QVERIFY(!c.fatherWanted->isChecked());
        QVERIFY(c.openMotherButton->isEnabled());
        QVERIFY(!c.openFatherButton->isEnabled());
        QVERIFY(!c.descriptionWanted->isChecked());
        QVERIFY(c.description->isReadOnly());
        QVERIFY(c.description->toPlainText().isEmpty());
        QVERIFY(!f.MakeEggEnabled());
        QCOMPARE(c.makeEggButton->text(), QStringLiteral("Make Egg"));
        QCOMPARE(c.abortButton->text(), QStringLiteral("Abort"));
        QVERIFY(!c.makeEggButton->isDefault() && !c.abortButton->isDefault());
    }

    // A geometry counts from the corner of the control's parent, so a small offset inside a group
    // is not a place in the window. The outer edges agree with the window's 243 by 281:
    // makeEggButton ends at 168 + 75 = 243 across and 256 + 25 = 281 down.
    void placesEveryControlAsLaidOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        const std::pair<const char*, QRect> table[] = {
            {"eggPicture", {208, 0, 33, 41}},        {"descriptionPanel", {0, 48, 241, 113}},
            {"description", {8, 16, 217, 89}},       {"descriptionWanted", {8, 40, 97, 17}},
            {"geneticsGroup", {0, 168, 241, 81}},    {"motherLabel", {18, 20, 55, 13}},
            {"openMotherButton", {216, 16, 21, 21}}, {"openFatherButton", {216, 48, 21, 21}},
            {"motherFile", {80, 16, 129, 21}},       {"fatherWanted", {8, 50, 73, 17}},
            {"fatherFile", {80, 48, 129, 21}},       {"gender", {0, 0, 190, 41}},
            {"makeEggButton", {168, 256, 75, 25}},   {"abortButton", {88, 256, 75, 25}},
            {"eggSelector", {192, 4, 17, 33}},
        };
        // The object name doubles as the row's name, so a failure says which control has moved.
        for (const auto& [name, geometry] : table)
            QTest::newRow(name) << QString::fromLatin1(name) << geometry;
    }

    void placesEveryControlAsLaidOut()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        WindowFixture f;
        const auto* control = f.window->findChild<QWidget*>(name);
        // A renamed or missing control fails here; without this the next line would go through a
        // null pointer.
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
    }

    // Compares each caption's width in the window's font with the room its control leaves for
    // text, so a longer caption or a wider font fails here before it is cut off on screen.
    void captionsFitTheirControls()
    {
        WindowFixture f;
        EggWindow& w = *f.window;
        const EggWindowControls& c = f.controls;
        const QFontMetrics metrics(w.font());
        QVERIFY(metrics.horizontalAdvance(c.motherLabel->text()) <= c.motherLabel->width());
        QList<QAbstractButton*> boxes = {c.fatherWanted, c.descriptionWanted};
        for (int i = 0; i < 3; ++i)
            boxes << c.gender->item(i);
        for (QAbstractButton* box : boxes) {
            // The style works out the text's room from this option, so it needs the box's own size
            // and state, which initFrom copies.
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const auto element =
                qobject_cast<QCheckBox*>(box) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
            // The indicator takes part of the control: fatherWanted is 73 pixels wide, but its
            // caption has only what the style leaves beside the tick box.
            const QRect room = box->style()->subElementRect(element, &option, box);
            QVERIFY2(metrics.horizontalAdvance(box->text()) <= room.width(), qPrintable(box->text()));
            QVERIFY2(metrics.height() <= room.height(), qPrintable(box->text()));
        }
    }

    // Fusion's frame, though the window reads its picture in its own way.
    void groupBoxesLookAsTheStyleDrawsThem()
    {
        WindowFixture f;
        // The cast gives both entries the same pointer type, without which the braced list would
        // not compile.
        for (QGroupBox* group : {f.controls.geneticsGroup, static_cast<QGroupBox*>(f.controls.gender)}) {
            // Drawn first with whatever style the group came with, then again with the
            // application's; equal pictures show that the group's own style changes nothing in its
            // look.
            const QImage drawn = group->grab().toImage();
            group->setStyle(QApplication::style());
            QCOMPARE(group->grab().toImage(), drawn);
        }
    }

    // The application has no focus widget until one of its windows is active, hence the wait
    // before asking.
    void opensOnItsFirstTabStop()
    {
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QCOMPARE(QApplication::focusWidget(), f.controls.gender->item(0));
    }

    // Follows the focus chain itself and presses no Tab, so the window need not be shown, and Make
    // Egg counts although it is disabled at the start. A control that takes Tab focus but is not
    // in the list fails the comparison at its place.
    void tabsThroughTheControlsInOrder()
    {
        WindowFixture f;
        const EggWindowControls& c = f.controls;
        const QList<QWidget*> order = {c.motherFile,  c.fatherFile,  c.fatherWanted, c.makeEggButton,
                                       c.abortButton, c.eggSelector, c.description,  c.descriptionWanted};
        // Starts on the last radio button, so the step after it already leaves the group.
        QWidget* at = c.gender->item(2);
        for (QWidget* expected : order) {
            // Moves at least one step, then passes over whatever Tab would not stop at, such as
            // labels.
            do
                at = at->nextInFocusChain();
            while (at->focusPolicy() == Qt::NoFocus || !(at->focusPolicy() & Qt::TabFocus));
            QCOMPARE(at->objectName(), expected->objectName());
        }
    }

    void typedPathEnablesMakeEggExactlyWhenItNamesGenetics()
    {
        WindowFixture f;
        const QString mother = f.Make(QStringLiteral("mom.gen"), "dna2body");
        // The field starts with the text for no file, which would otherwise stand before the typed
        // path.
        f.controls.motherFile->clear();
        for (const QChar c : mother) {
            // Keys are sent as Latin-1, so the temporary folder's path must hold no other
            // characters.
            QTest::keyClick(f.controls.motherFile, c.toLatin1());
            // Each prefix names a folder or nothing at all, so the button may come on only with
            // the last character.
            QCOMPARE(f.MakeEggEnabled(), f.controls.motherFile->text() == mother);
        }
        QVERIFY(f.MakeEggEnabled());
        QTest::keyClick(f.controls.motherFile, 'x');
        QVERIFY(!f.MakeEggEnabled());
    }

    // The mark is compared by case and needs all four bytes, and a folder is refused although its
    // path exists.
    void rejectsWhatIsNotGenetics_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("folder");
        QTest::newRow("upper-case DNA2") << QByteArray("DNA2body") << false;
        QTest::newRow("three bytes") << QByteArray("dna") << false;
        QTest::newRow("folder") << QByteArray() << true;
    }

    void rejectsWhatIsNotGenetics()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, folder);
        WindowFixture f;
        // In the folder row the bytes go unused: the path is only named here and the directory
        // made below.
        const QString path = folder ? f.Path(QStringLiteral("dir.gen")) : f.Make(QStringLiteral("x.gen"), bytes);
        if (folder)
            QDir().mkdir(path);
        f.controls.motherFile->setText(path);
        QVERIFY(!f.MakeEggEnabled());
    }

    void filesAreCheckedOffTheWindowsThreadAndTheLatestTextWins()
    {
        WindowFixture f;
        const QString valid = f.Make(QStringLiteral("mom.gen"), "dna2");
        const QString invalid = f.Make(QStringLiteral("bad.gen"), "dna3");
        f.controls.motherFile->setText(valid);
        // Asked straight after the text is set, before events are handled, so the answer cannot
        // have arrived yet. Waiting in between would defeat these two checks.
        QVERIFY(f.window->isCheckingFiles());
        QVERIFY(!f.controls.makeEggButton->isEnabled());  // until the answer is in
        QVERIFY(f.MakeEggEnabled());

        // Leaves many outdated checks behind, half of them for the valid file. If a late answer
        // for one of those were taken, the button would come on for the invalid text.
        for (int round = 0; round < 20; ++round) {
            f.controls.motherFile->setText(valid);
            f.controls.motherFile->setText(invalid);
        }
        QVERIFY(!f.MakeEggEnabled());
        // The same in the other order, so that a late refusal cannot win either.
        f.controls.motherFile->setText(invalid);
        f.controls.motherFile->setText(valid);
        QVERIFY(f.MakeEggEnabled());

        // Typing into the father field asks only about the father.
        f.controls.fatherWanted->setChecked(true);
        QVERIFY(!f.MakeEggEnabled());
        // With the mother's file gone, checking her again would fail. The button still comes on
        // below, which shows that her earlier answer is kept.
        QFile::remove(valid);
        f.controls.fatherFile->setText(f.Make(QStringLiteral("dad.gen"), "dna2"));
        QVERIFY(f.MakeEggEnabled());
    }

    void noneNamesNoFileEvenWhenSuchAFileExists()
    {
        WindowFixture f;
        // The file holds valid genetics and lies in the current folder, so the field's text, read
        // as a relative path, would lead to it.
        f.Make(noFileText(), "dna2");
        const CurrentFolder inFolder(toPath(f.folder.path()));
        f.controls.motherFile->setText(f.Make(QStringLiteral("mom.gen"), "dna2"));
        // Make Egg has to be on first, or its being off at the end would prove nothing.
        QVERIFY(f.MakeEggEnabled());
        f.controls.motherFile->setText(noFileText());
        QVERIFY(!f.MakeEggEnabled());
    }

    void fatherRuleTurnsTheFatherFieldOnAndOff()
    {
        WindowFixture f;
        const EggWindowControls& c = f.controls;
        c.motherFile->setText(f.Make(QStringLiteral("mom.gen"), "dna2"));
        QVERIFY(f.MakeEggEnabled());
        const QColor buttonFace = QApplication::palette().color(QPalette::Button);
        QCOMPARE(c.fatherFile->palette().color(QPalette::Base), buttonFace);

        // Aims at the tick box at the left end: with a height of 17 the click lands at (4, 8).
        QTest::mouseClick(c.fatherWanted, Qt::LeftButton, {}, QPoint(4, c.fatherWanted->height() / 2));
        QVERIFY(c.fatherWanted->isChecked());
        QVERIFY(!f.MakeEggEnabled());  // the father field still reads [None]
        QVERIFY(!c.fatherFile->isReadOnly());
        QVERIFY(c.openFatherButton->isEnabled());
        QCOMPARE(c.fatherFile->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));

        c.fatherFile->setText(f.Make(QStringLiteral("dad.gen"), "dna2"));
        QVERIFY(f.MakeEggEnabled());
        // The mother is still valid, so this shows that a wanted father must be valid as well.
        c.fatherFile->setText(f.Make(QStringLiteral("bad.gen"), "dna3"));
        QVERIFY(!f.MakeEggEnabled());

        // Unticking throws the father's path away, unlike the description, whose text is kept. The
        // bad file then no longer counts, and the mother alone is enough.
        c.fatherWanted->setChecked(false);  // from code, as a click would
        QCOMPARE(c.fatherFile->text(), noFileText());
        QVERIFY(c.fatherFile->isReadOnly());
        QVERIFY(!c.openFatherButton->isEnabled());
        QCOMPARE(c.fatherFile->palette().color(QPalette::Base), buttonFace);
        QVERIFY(f.MakeEggEnabled());
    }

    void makeEggSaysWhyItWaits()
    {
        WindowFixture f;
        const EggWindowControls& c = f.controls;
        const QString mother = f.Make(QStringLiteral("mom.gen"), "dna2");
        const QString huge = f.Make(QStringLiteral("huge.gen"), "dna2");
        // Exactly 4294967296 bytes, the smallest size the message calls too large. The file still
        // starts with "dna2", so size alone is the reason to refuse it. The 64-bit type is needed,
        // as an int cannot be shifted by 32.
        QVERIFY(QFile(huge).resize(qint64{1} << 32));  // sparse: costs no disk
        struct Step {
            std::function<void()> act;
            QString reason;
        };
        // The steps run in order on one window, each starting from the fields the last one left.
        // An empty reason means Make Egg is ready; in the last step one file serves as both
        // parents.
        const std::vector<Step> steps = {
            {[] {}, QStringLiteral("Choose a mother genetics file.")},
            {[&] { c.motherFile->setText(f.Make(QStringLiteral("x.gen"), "DNA2")); },
             QStringLiteral("The mother file is not a Vivlings 2 genetics file: it does not start with \"dna2\".")},
            {[&] { c.motherFile->setText(f.Path(QStringLiteral("gone.gen"))); },
             QStringLiteral("The mother file cannot be read: it is not there, not a file, or not open to you.")},
            {[&] { c.motherFile->setText(huge); },
             QStringLiteral("The mother file is too large for an egg (4 GiB or more).")},
            {[&] {
                 c.motherFile->setText(mother);
                 c.fatherWanted->setChecked(true);
             },
             QStringLiteral("Choose a father genetics file, or untick Father file.")},
            {[&] { c.fatherFile->setText(huge); },
             QStringLiteral("The father file is too large for an egg (4 GiB or more).")},
            {[&] { c.fatherFile->setText(mother); }, QString()},
        };
        for (const Step& step : steps) {
            step.act();
            // This has to come before the tool tip is read: it waits for the file checks, and
            // until they end the tip only says that a file is being checked.
            QCOMPARE(f.MakeEggEnabled(), step.reason.isEmpty());
            QCOMPARE(c.makeEggButton->toolTip(), step.reason);
            QCOMPARE(c.makeEggButton->accessibleDescription(), step.reason);
        }
        c.fatherFile->setText(f.Path(QStringLiteral("dad.gen")));
        // Read without waiting, to catch the text shown while the check is still running.
        QCOMPARE(c.makeEggButton->toolTip(), QStringLiteral("Checking the father file…"));
        f.WaitForFileChecks();
    }

    void charactersTheEggCannotHoldAreMarkedAndNamed()
    {
        WindowFixture f;
        DescriptionMemo& memo = *f.controls.description;
        const QRect place = memo.geometry();
        f.controls.descriptionWanted->setChecked(true);
        memo.setFocus();
        memo.insertPlainText(QStringLiteral("Größe ☃ 蛋 ☃"));
        const QString note = QStringLiteral("The game cannot show these, so the egg keeps '?' in their place: ☃, 蛋");
        QCOMPARE(memo.toolTip(), note);
        QCOMPARE(memo.accessibleDescription(), note);
        // Three marks for two characters: every snowman is marked, while the note names it once.
        // The marks go by character, so 蛋, which stands between the snowmen in the text, comes
        // last.
        QCOMPARE(memo.extraSelections().size(), 3);
        QCOMPARE(memo.extraSelections()[2].cursor.selectedText(), QStringLiteral("蛋"));
        // The note must not take room from the memo.
        QCOMPARE(memo.geometry(), place);

        // A question mark the player typed is an ordinary character and gets no mark.
        memo.setPlainText(QStringLiteral("Größe?"));
        QCOMPARE(memo.toolTip(), QString());
        QVERIFY(memo.extraSelections().isEmpty());
    }

    void descriptionRuleKeepsTheText()
    {
        WindowFixture f;
        EggWindow& w = *f.window;
        const EggWindowControls& c = f.controls;
        w.show();
        // Without an active window the memo could not report the focus checked below.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        c.descriptionWanted->click();
        QVERIFY(!c.description->isReadOnly());
        QVERIFY(c.description->hasFocus());
        QCOMPARE(c.description->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        QTest::keyClicks(c.description, QStringLiteral("Speckled"));

        // Unticking only locks the memo and greys it; the text stays for the next tick.
        c.descriptionWanted->click();
        QVERIFY(c.description->isReadOnly());
        QCOMPARE(c.description->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
        QCOMPARE(c.description->toPlainText(), QStringLiteral("Speckled"));

        c.descriptionWanted->click();
        QVERIFY(!c.description->isReadOnly());
        QVERIFY(c.description->hasFocus());
        QCOMPARE(c.description->toPlainText(), QStringLiteral("Speckled"));
    }

    void nothingChangesMakeEggWhileAGeneticsFileIsBeingOpened()
    {
        WindowFixture f;
        const EggWindowControls& c = f.controls;
        const QString valid = f.Make(QStringLiteral("mom.gen"), "dna2");
        const QString notGenetics = f.Make(QStringLiteral("bad.gen"), "DNA2");
        // The open command's warning comes up while it still holds the chosen file.
        std::vector<bool> enabledWhileOpening;
        // Runs inside the click on the open button, while the warning is up. It flips the mother
        // field between valid and no file, so the rule would give a new answer each time if it
        // were not held back.
        f.dialogs.WhileShown([&](const Message&) {
            QVERIFY(f.window->isOpeningGeneticsFile());
            c.motherFile->setText(c.motherFile->text() == valid ? noFileText() : valid);
            enabledWhileOpening.push_back(f.MakeEggEnabled());
        });
        f.dialogs.NextFile(notGenetics);
        c.openMotherButton->click();
        // The field now names a valid file, yet the button stays off as it was before the click.
        QCOMPARE(enabledWhileOpening, std::vector<bool>{false});
        QVERIFY(f.MakeEggEnabled());  // the rule runs once the command is done

        f.dialogs.NextFile(notGenetics);
        c.openMotherButton->click();
        // The second round goes the other way: the field is emptied during the warning, the button
        // stays on until the command ends, and then goes off.
        QCOMPARE(enabledWhileOpening, (std::vector<bool>{false, true}));
        QVERIFY(!f.MakeEggEnabled());
    }

    void descriptionTakesAtMostAHundredCharacters()
    {
        WindowFixture f;
        DescriptionMemo& memo = *f.controls.description;
        // The memo is read-only until this box is ticked, and typed keys would be lost.
        f.controls.descriptionWanted->setChecked(true);

        QTest::keyClicks(&memo, QString(99, QLatin1Char('a')));
        // A line break counts as two, so 99 + 2 = 101 is refused from either Enter key. One more
        // letter still fits: 'b' makes 100 and 'c' is dropped.
        QTest::keyClick(&memo, Qt::Key_Return);
        QTest::keyClick(&memo, Qt::Key_Enter);
        QCOMPARE(memo.toPlainText(), QString(99, QLatin1Char('a')));
        QTest::keyClicks(&memo, QStringLiteral("bc"));
        QCOMPARE(memo.toPlainText(), QString(99, QLatin1Char('a')) + QLatin1Char('b'));

        memo.clear();
        QApplication::clipboard()->setText(QString(150, QLatin1Char('x')));
        memo.paste();
        // Too long a paste is cut to the room left, not refused as a whole.
        QCOMPARE(memo.toPlainText(), QString(100, QLatin1Char('x')));

        // A pasted line break costs two, as the egg stores it as CR LF.
        memo.clear();
        QApplication::clipboard()->setText(QString(97, QLatin1Char('y')) + QStringLiteral("\r\nzz"));
        memo.paste();
        // 97 + 2 for the break + 1 for the first 'z' makes 100, so the second is dropped. The
        // memo's own text has only 99 characters, as it keeps the break as one.
        QCOMPARE(memo.toPlainText(), QString(97, QLatin1Char('y')) + QStringLiteral("\nz"));
        QCOMPARE(DescriptionMemo::eggLength(memo.toPlainText()), 100);

        // A character the egg's code page lacks is one '?' in the egg, so it costs one.
        memo.clear();
        // One such character takes two QChars, so a limit counted in QChars would stop at 50 of
        // them.
        const QString egg = QStringLiteral("\U0001F95A");
        QApplication::clipboard()->setText(egg.repeated(120));
        memo.paste();
        QCOMPARE(memo.toPlainText(), egg.repeated(100));

        // An input method commits its text without a key press.
        memo.clear();
        QInputMethodEvent commit;
        commit.setCommitString(QString(300, QLatin1Char('w')));
        QApplication::sendEvent(&memo, &commit);
        QCOMPARE(memo.toPlainText(), QString(100, QLatin1Char('w')));

        // Typing over a selection may use the room it frees.
        memo.selectAll();
        // The memo is full with 100 characters here, so 'n' is accepted only if the selected text
        // is taken off the count first.
        QTest::keyClicks(&memo, QStringLiteral("new"));
        QCOMPARE(memo.toPlainText(), QStringLiteral("new"));
    }
};

}  // namespace hatchlex::testing

// The class is declared in a .cpp file, so its moc output has to be included below, or the slots'
// meta-object would be missing when linking.
QTEST_MAIN(hatchlex::testing::WindowRulesTest)
#include "window_rules_test.moc"
