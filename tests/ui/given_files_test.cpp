// Files given to the program, by its command line or the desktop's "Open
// with", taken as the rule of given files says; eggs alone open in their
// viewers alone, and what cannot be used is said, naming the file.
#include <algorithm>

#include <QApplication>
#include <QSignalSpy>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include "formats/file_access.h"
#include "tests/current_folder.h"
#include "tests/ui/given_files_cases.h"
#include "tests/ui/window_fixture.h"
#include "ui/files/path_text.h"
#include "ui/egg_viewer.h"
#include "ui/messages.h"

namespace hatchlex::testing {
namespace {

// Hands lists of paths to a window's openFiles and checks what became of each file: a parent's
// field, an egg viewer of its own or a place in a message. The checks can outlast that call, so
// WaitForFileChecks has to come before a look at the results. Viewers collects the visible egg
// viewers from the application's top-level widgets, and Reason words a system error as the
// messages are expected to. The last tests cover where viewers stand and the signal that closing
// the last one sends.
QList<EggViewer*> Viewers()
{
    QList<EggViewer*> viewers;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<EggViewer*>(window); viewer && viewer->isVisible())
            viewers << viewer;
    }
    return viewers;
}

}  // namespace

}  // namespace hatchlex::testing

Q_DECLARE_METATYPE(std::error_code)

namespace hatchlex::testing {

class GivenFilesTest : public QObject {
    Q_OBJECT

private slots:
    void filesAreTakenAsTheRuleSays_data() { AddGivenFilesRows(QStringLiteral("opened")); }

    void filesAreTakenAsTheRuleSays()
    {
        QFETCH(GivenFilesCase, given);
        WindowFixture f;
        MakeGivenFiles(f);
        const CurrentFolder inFolder(toPath(f.folder.path()));
        f.window->openFiles(given.given);  // relative to where the program starts
        f.WaitForFileChecks();
        CompareWithGivenFilesCase(given, f, true);
        // Eggs alone come up in their viewers alone, in the middle of the
        // screen; with anything else, the window comes up and they beside it.
        const bool eggsAlone =
            given.mother.isEmpty() && given.father.isEmpty() && given.said.isEmpty() && !given.viewed.isEmpty();
        QCOMPARE(f.window->isVisible(), !eggsAlone);
        for (EggViewer* viewer : Viewers())
            QCOMPARE(viewer->parentWidget(), eggsAlone ? nullptr : f.window.get());
    }

    // What the system says of a file that is there but cannot be opened.
    void whatCannotBeOpenedIsSaidWithTheSystemsReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::error_code>("reason");
        QTest::newRow("a folder") << "folder.egg" << std::make_error_code(std::errc::is_a_directory);
#ifndef Q_OS_WIN
        QTest::newRow("a pipe") << "pipe.egg" << NotARegularFile();
#endif
    }

    void whatCannotBeOpenedIsSaidWithTheSystemsReason()
    {
        QFETCH(QString, name);
        QFETCH(std::error_code, reason);
        WindowFixture f;
        QDir(f.folder.path()).mkdir(QStringLiteral("folder.egg"));
#ifndef Q_OS_WIN
        ::mkfifo(QFile::encodeName(f.Path(QStringLiteral("pipe.egg"))).constData(), 0600);
#endif
        f.window->openFiles({f.Path(name)});
        f.WaitForFileChecks();
        QCOMPARE(f.dialogs.shown, std::vector<Message>{cannotOpenMessage(f.Path(name), reason)});
        QVERIFY(f.window->isVisible());
        QVERIFY(Viewers().isEmpty());
    }

    // Twenty files that cannot be used are one message: the first few said,
    // every one behind its details, before the window comes up.
    void manyUnusableFilesAreOneMessage()
    {
        WindowFixture f;
        QStringList missing;
        for (int i = 0; i < 20; ++i)
            missing << f.Path(QStringLiteral("missing%1.gen").arg(i));
        // Starts as true, so the check further down also fails if no message is shown and the
        // callback does not run.
        bool windowUpMeanwhile = true;
        f.dialogs.WhileShown([&](const Message&) { windowUpMeanwhile = f.window->isVisible(); });
        f.window->openFiles(missing);
        f.WaitForFileChecks();
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        const Message& said = f.dialogs.shown.front();
        QVERIFY(!windowUpMeanwhile);
        // The first file is named in the text and the twentieth is not, which shows that the list
        // is cut short there.
        QVERIFY(said.text.contains(QDir::toNativeSeparators(missing[0])));
        QVERIFY(!said.text.contains(QDir::toNativeSeparators(missing[19])));
        // The colon after the path shows that each file has its reason in the details, not just
        // its name.
        for (const QString& path : missing)
            QVERIFY2(said.details.contains(QDir::toNativeSeparators(path) + QLatin1Char(':')), qPrintable(path));
        QVERIFY(f.window->isVisible());
    }

    // Eggs opened together stand apart, each down and right of the last.
    void eggsOpenedTogetherAreCascaded()
    {
        WindowFixture f;
        QStringList eggs;
        for (int i = 0; i < 3; ++i)
            eggs << f.Make(QStringLiteral("egg%1.egg").arg(i), "eggf");
        f.window->openFiles(eggs);
        f.WaitForFileChecks();
        QList<QPoint> places;
        for (EggViewer* viewer : Viewers())
            places << viewer->pos();
        QCOMPARE(places.size(), 3);
        // Qt promises no order for the top-level widgets, so the places are sorted by height. The
        // strict comparisons of both coordinates then fail for two viewers that share a row or a
        // column.
        std::sort(places.begin(), places.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
        QVERIFY2(places[0].x() < places[1].x() && places[1].x() < places[2].x() && places[0].y() < places[1].y()
                     && places[1].y() < places[2].y(),
                 "the viewers lie on one another");
    }

    void closingTheLastViewerOfEggsAloneEndsTheProgram()
    {
        WindowFixture f;
        const QString first = f.Make(QStringLiteral("first.egg"), "eggf");
        const QString second = f.Make(QStringLiteral("second.egg"), "eggf");
        // Watches from before the files are opened, so an ending asked for too early would be
        // counted as well.
        QSignalSpy ending(f.window.get(), &EggWindow::terminateRequested);
        f.window->openFiles({first, second});
        f.WaitForFileChecks();
        QCOMPARE(Viewers().size(), 2);
        Viewers().constFirst()->close();
        // Gives a signal sent through the event loop time to arrive; without the wait, a count of
        // 0 would prove little while one egg is still open.
        QTest::qWait(50);
        QCOMPARE(ending.count(), 0);
        // The list is gathered afresh and leaves out closed viewers, so its first entry is now the
        // one that remains.
        Viewers().constFirst()->close();
        // Waits for the signal, since it need not be sent within the call to close.
        QTRY_COMPARE(ending.count(), 1);
        // With eggs alone the main window stays hidden throughout, so closing the last viewer
        // leaves nothing on the screen.
        QVERIFY(!f.window->isVisible());
    }
};

}  // namespace hatchlex::testing

QTEST_MAIN(hatchlex::testing::GivenFilesTest)
#include "given_files_test.moc"
