// The easter-egg window and the double-clicks that show it.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "picture_box.h"
#include "shell.h"

namespace hatchlex::testing {
namespace {

// Double-clicks the widget; returns whether the easter-egg window came up
// (closing it with its button when it did).
bool DoubleClickShowsPimmet(Shell& shell, QWidget* target)
{
    // The callback below writes this during mouseDClick, which does not return while a modal
    // window opened by the click runs its loop. That is why it can be read straight after the
    // call.
    bool shown = false;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Compared with this very window, so another modal one neither counts nor gets a button
        // clicked.
        if (QApplication::activeModalWidget() == &shell.pimmetWindow) {
            shown = true;
            shell.pimmetWindow.Button1->click();
        }
    });
    // Must run before the double-click: once the modal window is up, only an event such as this
    // timer's can close it.
    closer.start();
    QTest::mouseDClick(target, Qt::LeftButton, {}, target->rect().center());
    return shown;
}

}  // namespace

class PimmetWindowTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheFifthAndSixthDoubleClickOnTheEggShowIt()
    {
        Shell shell;
        std::vector<bool> shown;
        // The same Shell throughout, because the clicks add up: the list below holds true at its
        // fifth and sixth places only, for clicks 5 and 6.
        for (int click = 1; click <= 9; ++click)
            shown.push_back(DoubleClickShowsPimmet(shell, shell.eggWindow.EggImageDisplay));
        QCOMPARE(shown, (std::vector<bool>{false, false, false, false, true, true, false, false, false}));
        QCOMPARE(shell.eggWindow.DisplayClicks, 9);
        QVERIFY(shell.pimmetWindow.isHidden());
    }

    void doubleClicksElsewhereDoNotCount()
    {
        Shell shell;
        // Both targets get six double-clicks, enough to pass the fifth and sixth, where the egg
        // picture would show the window.
        for (int click = 0; click < 6; ++click) {
            QVERIFY(!DoubleClickShowsPimmet(shell, &shell.eggWindow));
            QVERIFY(!DoubleClickShowsPimmet(shell, shell.eggWindow.Panel1));
        }
        QCOMPARE(shell.eggWindow.DisplayClicks, 0);
    }

    void showsItsPictureAndTexts()
    {
        Shell shell;
        TPimmetWindow& w = shell.pimmetWindow;
        QVERIFY(w.isHidden());
        QCOMPARE(w.windowTitle(), QStringLiteral("Ovarox Easter Egg"));
        QCOMPARE(w.size(), QSize(210, 174));
        QCOMPARE(w.Image1->geometry(), QRect(8, 8, 97, 129));
        QCOMPARE(w.Image1->Picture().size(), QSize(97, 129));
        // The same rectangle as Image1 has, so a change to one layout value needs the other
        // changed too.
        QCOMPARE(w.Bevel1->geometry(), QRect(8, 8, 97, 129));
        QCOMPARE(w.Label1->geometry(), QRect(120, 16, 81, 97));
        QVERIFY(w.Label1->wordWrap());
        QCOMPARE(w.Label1->text(), QStringLiteral("Hi! I'm the Vivlings Community Mommy. Hatch loads of eggs and win a "
                                                  "prize!!! (Well, not really!)"));
        QCOMPARE(w.Button1->text(), QStringLiteral("::sigh:: Go _AWAY_ Pimmet!!!!!!"));
        QCOMPARE(w.Button1->geometry(), QRect(8, 144, 201, 25));
        // The height the wrapped text needs at the label's width must fit in its 97 pixels, or the
        // last lines would be cut.
        QVERIFY(w.Label1->heightForWidth(w.Label1->width()) <= w.Label1->height());
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }

    void theCloseBoxClosesItToo()
    {
        Shell shell;
        // The close has to wait for exec() to start its loop, hence a zero timer set beforehand;
        // called directly, it would come before the window is up.
        QTimer::singleShot(0, &shell.pimmetWindow, [&] { shell.pimmetWindow.close(); });
        shell.pimmetWindow.exec();
        QVERIFY(shell.pimmetWindow.isHidden());
    }
};

}  // namespace hatchlex::testing

QTEST_MAIN(hatchlex::testing::PimmetWindowTest)
#include "pimmet_window_test.moc"
