// The easter-egg window and the double-clicks that show it.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/shell.h"
#include "tests/ui/window_fixture.h"

namespace hatchlex::testing {
namespace {

// Double-clicks the widget; returns whether the easter-egg window came up
// (closing it with its button when it did).
bool DoubleClickShowsEasterEgg(Shell& shell, QWidget* target)
{
    // Set by the timer's callback while mouseDClick is still running: a modal window's event loop
    // holds that call until the window closes, and the timer fires inside that loop. When no
    // window comes up, this stays false.
    bool shown = false;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == &shell.easterEggWindow()) {
            shown = true;
            EggWindowControls::find<QPushButton>(shell.easterEggWindow(), "goAwayButton")->click();
        }
    });
    closer.start();
    QTest::mouseDClick(target, Qt::LeftButton, {}, target->rect().center());
    return shown;
}

}  // namespace

// QTest runs each private slot as a test. Every test builds its own Shell, so the count of
// double-clicks starts afresh and no test leans on another's clicks.
class EasterEggWindowTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheFifthAndSixthDoubleClickOnTheEggShowIt()
    {
        Shell shell;
        std::vector<bool> shown;
        // One Shell takes all nine, since the outcome depends on how many came before: clicks 1 to
        // 4 show nothing, 5 and 6 bring the window up, 7 to 9 show nothing again.
        for (int click = 1; click <= 9; ++click)
            shown.push_back(DoubleClickShowsEasterEgg(shell, EggWindowControls(shell.eggWindow()).eggPicture));
        QCOMPARE(shown, (std::vector<bool>{false, false, false, false, true, true, false, false, false}));
        // The count runs on past the sixth, so the last three were received and still showed
        // nothing.
        QCOMPARE(shell.eggWindow().eggPictureDoubleClicks(), 9);
        QVERIFY(shell.easterEggWindow().isHidden());
    }

    void doubleClicksElsewhereDoNotCount()
    {
        Shell shell;
        // Six rounds of two targets make twelve double-clicks; if they counted, the fifth would
        // already bring the window up.
        for (int click = 0; click < 6; ++click) {
            QVERIFY(!DoubleClickShowsEasterEgg(shell, &shell.eggWindow()));
            QVERIFY(!DoubleClickShowsEasterEgg(shell, EggWindowControls(shell.eggWindow()).descriptionPanel));
        }
        QCOMPARE(shell.eggWindow().eggPictureDoubleClicks(), 0);
    }

    void showsItsPictureAndTexts()
    {
        Shell shell;
        EasterEggWindow& w = shell.easterEggWindow();
        auto* picture = EggWindowControls::find<PictureBox>(w, "picture");
        auto* greeting = EggWindowControls::find<QLabel>(w, "greeting");
        auto* goAway = EggWindowControls::find<QPushButton>(w, "goAwayButton");
        QVERIFY(w.isHidden());
        QCOMPARE(w.windowTitle(), QStringLiteral("Ovarox Easter Egg"));
        QCOMPARE(w.size(), QSize(210, 174));
        QCOMPARE(picture->geometry(), QRect(8, 8, 97, 129));
        QCOMPARE(picture->picture().size(), QSize(97, 129));
        QCOMPARE(EggWindowControls::find<QFrame>(w, "pictureFrame")->geometry(), QRect(8, 8, 97, 129));
        QCOMPARE(greeting->geometry(), QRect(120, 16, 81, 97));
        QVERIFY(greeting->wordWrap());
        QCOMPARE(greeting->text(), QStringLiteral("Hi! I'm the Vivlings Community Mommy. Hatch loads of eggs and win a "
                                                  "prize!!! (Well, not really!)"));
        QCOMPARE(goAway->text(), QStringLiteral("::sigh:: Go _AWAY_ Pimmet!!!!!!"));
        QCOMPARE(goAway->geometry(), QRect(8, 144, 201, 25));
        // Wrapped at the label's 81 pixels, the text may need at most its 97 pixels of height; a
        // longer greeting or a larger font would be cut.
        QVERIFY(greeting->heightForWidth(greeting->width()) <= greeting->height());
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }

    void theCloseBoxClosesItToo()
    {
        Shell shell;
        // Queued before exec(), which blocks: the timer fires once the window's own loop runs, and
        // exec() returns because closing ends that loop.
        QTimer::singleShot(0, &shell.easterEggWindow(), [&] { shell.easterEggWindow().close(); });
        shell.easterEggWindow().exec();
        QVERIFY(shell.easterEggWindow().isHidden());
    }
};

}  // namespace hatchlex::testing

QTEST_MAIN(hatchlex::testing::EasterEggWindowTest)
#include "easter_egg_window_test.moc"
