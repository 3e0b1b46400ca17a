// The main window's layout, initial state and the rules that keep its controls consistent.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

#include "description_memo.h"
#include "messages.h"
#include "picture_box.h"
#include "radio_group.h"
#include "window_fixture.h"

namespace hatchlex::testing {

class WindowRulesTest : public QObject {
    Q_OBJECT

private slots:
    void startsReadyForAMother()
    {
        WindowFixture f;
        TEggWindow& w = *f.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Ovarox"));
        QCOMPARE(w.size(), QSize(243, 281));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.Gender->ItemIndex(), 0);
        QCOMPARE(w.Gender->Item(0)->text(), QStringLiteral("Random"));
        QCOMPARE(w.EggIndex, 0);
        QCOMPARE(w.EggSelector->Position(), 0);
        QCOMPARE(w.EggImageDisplay->Picture(), WithTransparentGround(w.EggBitmaps[0]));
        QCOMPARE(w.MotherFile->text(), kNoFile);
        QCOMPARE(w.FatherFile->text(), kNoFile);
        QVERIFY(!w.MotherFile->isReadOnly());
        QVERIFY(w.FatherFile->isReadOnly());
        QVERIFY(!w.FatherWant->isChecked());
        QVERIFY(w.MotherOpen->isEnabled());
        QVERIFY(!w.FatherOpen->isEnabled());
        QVERIFY(!w.DescriptIn->isChecked());
        QVERIFY(w.Description->isReadOnly());
        QVERIFY(w.Description->toPlainText().isEmpty());
        QVERIFY(!f.MakeEggEnabled());
        QCOMPARE(w.CompileButton->text(), QStringLiteral("Make Egg"));
        QCOMPARE(w.ExitButton->text(), QStringLiteral("Abort"));
        QVERIFY(!w.CompileButton->isDefault() && !w.ExitButton->isDefault());
    }

    void placesEveryControlAsLaidOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        const std::pair<const char*, QRect> table[] = {
            {"EggImageDisplay", {208, 0, 33, 41}}, {"Panel1", {0, 48, 241, 113}},
            {"Description", {8, 16, 217, 89}},    {"DescriptIn", {8, 40, 97, 17}},
            {"GroupBox2", {0, 168, 241, 81}},     {"Label3", {18, 20, 55, 13}},
            {"MotherOpen", {216, 16, 21, 21}},    {"FatherOpen", {216, 48, 21, 21}},
            {"MotherFile", {80, 16, 129, 21}},    {"FatherWant", {8, 50, 73, 17}},
            {"FatherFile", {80, 48, 129, 21}},    {"Gender", {0, 0, 190, 41}},
            {"CompileButton", {168, 256, 75, 25}}, {"ExitButton", {88, 256, 75, 25}},
            {"EggSelector", {192, 4, 17, 33}},
        };
        for (const auto& [name, geometry] : table)
            QTest::newRow(name) << QString::fromLatin1(name) << geometry;
    }

    void placesEveryControlAsLaidOut()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        WindowFixture f;
        const auto* control = f.window->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
    }

    void captionsFitTheirControls()
    {
        WindowFixture f;
        TEggWindow& w = *f.window;
        const QFontMetrics metrics(w.font());
        QVERIFY(metrics.horizontalAdvance(w.Label3->text()) <= w.Label3->width());
        QList<QAbstractButton*> boxes = {w.FatherWant, w.DescriptIn};
        for (int i = 0; i < 3; ++i)
            boxes << w.Gender->Item(i);
        for (QAbstractButton* box : boxes) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const auto element = qobject_cast<QCheckBox*>(box) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
            const QRect room = box->style()->subElementRect(element, &option, box);
            QVERIFY2(metrics.horizontalAdvance(box->text()) <= room.width(), qPrintable(box->text()));
            QVERIFY2(metrics.height() <= room.height(), qPrintable(box->text()));
        }
    }

    void tabsThroughTheControlsInOrder()
    {
        WindowFixture f;
        TEggWindow& w = *f.window;
        const QList<QWidget*> order = {w.MotherFile, w.FatherFile, w.FatherWant, w.CompileButton,
                                       w.ExitButton, w.EggSelector, w.Description, w.DescriptIn};
        QWidget* at = w.Gender->Item(2);
        for (QWidget* expected : order) {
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
        f.window->MotherFile->clear();
        for (const QChar c : mother) {
            QTest::keyClick(f.window->MotherFile, c.toLatin1());
            QCOMPARE(f.MakeEggEnabled(), f.window->MotherFile->text() == mother);
        }
        QVERIFY(f.MakeEggEnabled());
        QTest::keyClick(f.window->MotherFile, 'x');
        QVERIFY(!f.MakeEggEnabled());
    }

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
        const QString path = folder ? f.Path(QStringLiteral("dir.gen")) : f.Make(QStringLiteral("x.gen"), bytes);
        if (folder)
            QDir().mkdir(path);
        f.window->MotherFile->setText(path);
        QVERIFY(!f.MakeEggEnabled());
    }

    void noneNamesNoFileEvenWhenSuchAFileExists()
    {
        WindowFixture f;
        f.Make(kNoFile, "dna2");
        const QString previous = QDir::currentPath();
        QDir::setCurrent(f.folder.path());
        f.window->MotherFile->setText(f.Make(QStringLiteral("mom.gen"), "dna2"));
        QVERIFY(f.MakeEggEnabled());
        f.window->MotherFile->setText(kNoFile);
        QVERIFY(!f.MakeEggEnabled());
        QDir::setCurrent(previous);
    }

    void fatherRuleTurnsTheFatherFieldOnAndOff()
    {
        WindowFixture f;
        TEggWindow& w = *f.window;
        w.MotherFile->setText(f.Make(QStringLiteral("mom.gen"), "dna2"));
        QVERIFY(f.MakeEggEnabled());
        const QColor buttonFace = QApplication::palette().color(QPalette::Button);
        QCOMPARE(w.FatherFile->palette().color(QPalette::Base), buttonFace);

        QTest::mouseClick(w.FatherWant, Qt::LeftButton, {}, QPoint(4, w.FatherWant->height() / 2));
        QVERIFY(w.FatherWant->isChecked());
        QVERIFY(!f.MakeEggEnabled());  // the father field still reads [None]
        QVERIFY(!w.FatherFile->isReadOnly());
        QVERIFY(w.FatherOpen->isEnabled());
        QCOMPARE(w.FatherFile->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));

        w.FatherFile->setText(f.Make(QStringLiteral("dad.gen"), "dna2"));
        QVERIFY(f.MakeEggEnabled());
        w.FatherFile->setText(f.Make(QStringLiteral("bad.gen"), "dna3"));
        QVERIFY(!f.MakeEggEnabled());

        w.FatherWant->setChecked(false);  // from code, as a click would
        QCOMPARE(w.FatherFile->text(), kNoFile);
        QVERIFY(w.FatherFile->isReadOnly());
        QVERIFY(!w.FatherOpen->isEnabled());
        QCOMPARE(w.FatherFile->palette().color(QPalette::Base), buttonFace);
        QVERIFY(f.MakeEggEnabled());
    }

    void descriptionRuleKeepsTheText()
    {
        WindowFixture f;
        TEggWindow& w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.DescriptIn->click();
        QVERIFY(!w.Description->isReadOnly());
        QVERIFY(w.Description->hasFocus());
        QCOMPARE(w.Description->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        QTest::keyClicks(w.Description, QStringLiteral("Speckled"));

        w.DescriptIn->click();
        QVERIFY(w.Description->isReadOnly());
        QCOMPARE(w.Description->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
        QCOMPARE(w.Description->toPlainText(), QStringLiteral("Speckled"));

        w.DescriptIn->click();
        QVERIFY(!w.Description->isReadOnly());
        QVERIFY(w.Description->hasFocus());
        QCOMPARE(w.Description->toPlainText(), QStringLiteral("Speckled"));
    }

    void nothingChangesMakeEggWhileAGeneticsFileIsBeingOpened()
    {
        WindowFixture f;
        TEggWindow& w = *f.window;
        const QString valid = f.Make(QStringLiteral("mom.gen"), "dna2");
        w.OpeningGen = true;
        w.MotherFile->setText(valid);
        QVERIFY(!f.MakeEggEnabled());
        w.OpeningGen = false;
        w.MotherFile->setText(valid + QStringLiteral(" "));
        w.MotherFile->setText(valid);
        QVERIFY(f.MakeEggEnabled());
        w.OpeningGen = true;
        w.MotherFile->setText(kNoFile);
        QVERIFY(f.MakeEggEnabled());
    }

    void descriptionTakesAtMostAHundredCharacters()
    {
        WindowFixture f;
        DescriptionMemo& memo = *f.window->Description;
        f.window->DescriptIn->setChecked(true);

        QTest::keyClicks(&memo, QString(99, QLatin1Char('a')));
        QTest::keyClick(&memo, Qt::Key_Return);
        QTest::keyClick(&memo, Qt::Key_Enter);
        QCOMPARE(memo.toPlainText(), QString(99, QLatin1Char('a')));
        QTest::keyClicks(&memo, QStringLiteral("bc"));
        QCOMPARE(memo.toPlainText(), QString(99, QLatin1Char('a')) + QLatin1Char('b'));

        memo.clear();
        QApplication::clipboard()->setText(QString(150, QLatin1Char('x')));
        memo.paste();
        QCOMPARE(memo.toPlainText(), QString(100, QLatin1Char('x')));

        // A pasted line break costs two, as the egg stores it as CR LF.
        memo.clear();
        QApplication::clipboard()->setText(QString(97, QLatin1Char('y')) + QStringLiteral("\r\nzz"));
        memo.paste();
        QCOMPARE(memo.toPlainText(), QString(97, QLatin1Char('y')) + QStringLiteral("\nz"));
        QCOMPARE(DescriptionMemo::EggLength(memo.toPlainText()), 100);

        // Typing over a selection may use the room it frees.
        memo.selectAll();
        QTest::keyClicks(&memo, QStringLiteral("new"));
        QCOMPARE(memo.toPlainText(), QStringLiteral("new"));
    }
};

}  // namespace hatchlex::testing

QTEST_MAIN(hatchlex::testing::WindowRulesTest)
#include "window_rules_test.moc"
