// Files given to the program, by its command line or the desktop's "Open
// with": known by their first bytes, then their names; eggs alone open in
// their viewers alone, and what cannot be used is said, naming the file.
#include <algorithm>

#include <QApplication>
#include <QSignalSpy>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include "tests/current_folder.h"
#include "tests/ui/window_fixture.h"
#include "ui/files/path_text.h"
#include "ui/egg_viewer.h"
#include "ui/messages.h"

namespace hatchlex::testing {
namespace {

QList<EggViewer*> Viewers()
{
    QList<EggViewer*> viewers;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<EggViewer*>(window); viewer && viewer->isVisible())
            viewers << viewer;
    }
    return viewers;
}

// As the system words it: Windows has words of its own for a missing file.
QString Reason(std::errc error)
{
#ifdef Q_OS_WIN
    const std::error_code code = error == std::errc::no_such_file_or_directory
                                     ? std::error_code(ERROR_FILE_NOT_FOUND, std::system_category())
                                     : std::make_error_code(error);
#else
    const std::error_code code = std::make_error_code(error);
#endif
    QString text = QString::fromLocal8Bit(code.message()).trimmed();
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

}  // namespace

class GivenFilesTest : public QObject {
    Q_OBJECT

private slots:
    void eachFileIsKnownByItsBytesThenItsName_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("windowShown");
        QTest::addColumn<QString>("mother");  // the field's text: a name in the folder, or [None]
        QTest::addColumn<QString>("father");
        QTest::addColumn<QStringList>("viewed");
        QTest::addColumn<QStringList>("said");  // each message's text, %1 the folder
        const QString none = noFileText();
        QTest::newRow("an egg") << QStringList{"an.egg"} << false << none << none << QStringList{"an.egg"}
                                << QStringList{};
        QTest::newRow("an egg under another name") << QStringList{"misnamed-egg.dat"} << false << none << none
                                                   << QStringList{"misnamed-egg.dat"} << QStringList{};
        QTest::newRow("a damaged egg, shown as one")
            << QStringList{"damaged.egg"} << false << none << none << QStringList{"damaged.egg"} << QStringList{};
        QTest::newRow("genetics under another name")
            << QStringList{"genes.txt"} << true << "genes.txt" << none << QStringList{} << QStringList{};
        QTest::newRow("genetics and an egg") << QStringList{"an.egg", "mom.gen", "dad.gen"} << true << "mom.gen"
                                             << "dad.gen" << QStringList{"an.egg"} << QStringList{};
        QTest::newRow("missing") << QStringList{"missing.gen"} << true << none << none << QStringList{}
                                 << QStringList{"Unable to open the file\r\n%1missing.gen: "
                                                + Reason(std::errc::no_such_file_or_directory)};
        QTest::newRow("a folder") << QStringList{"folder.egg"} << true << none << none << QStringList{}
                                  << QStringList{"Unable to open the file\r\n%1folder.egg: "
                                                 + Reason(std::errc::is_a_directory)};
        QTest::newRow("not genetics") << QStringList{"short.gen", "notes.txt"} << true << none << none << QStringList{}
                                      << QStringList{
                                             "Unable to use file %1short.gen it is not a Vivlings 2 .gen file"
                                             "\r\n\r\nUnable to use the file\r\n%1notes.txt: it is neither a "
                                             "Vivlings 2 egg nor a genetics file"};
#ifndef Q_OS_WIN
        QTest::newRow("a pipe") << QStringList{"pipe.egg"} << true << none << none << QStringList{}
                                << QStringList{"Unable to open the file\r\n%1pipe.egg: It is not a regular file"};
#endif
    }

    void eachFileIsKnownByItsBytesThenItsName()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, windowShown);
        QFETCH(QString, mother);
        QFETCH(QString, father);
        QFETCH(QStringList, viewed);
        QFETCH(QStringList, said);
        WindowFixture f;
        f.Make(QStringLiteral("an.egg"), QByteArray("eggf\0\0", 6));
        f.Make(QStringLiteral("misnamed-egg.dat"), "eggf");
        f.Make(QStringLiteral("damaged.egg"), "PK\x03\x04 a Python egg");
        f.Make(QStringLiteral("genes.txt"), "dna2 genes");
        f.Make(QStringLiteral("mom.gen"), "dna2 mother");
        f.Make(QStringLiteral("dad.gen"), "dna2 father");
        f.Make(QStringLiteral("short.gen"), "dn");
        f.Make(QStringLiteral("notes.txt"), "notes");
        QDir(f.folder.path()).mkdir(QStringLiteral("folder.egg"));
#ifndef Q_OS_WIN
        ::mkfifo(QFile::encodeName(f.Path(QStringLiteral("pipe.egg"))).constData(), 0600);
#endif
        const QString folder = QDir::toNativeSeparators(f.folder.path() + QLatin1Char('/'));
        const CurrentFolder inFolder(toPath(f.folder.path()));

        f.window->openFiles(names);  // relative to where the program starts
        f.WaitForFileChecks();

        QCOMPARE(f.window->isVisible(), windowShown);
        QCOMPARE(f.controls.motherFile->text(), mother == noFileText() ? mother : folder + mother);
        QCOMPARE(f.controls.fatherFile->text(), father == noFileText() ? father : folder + father);
        QStringList shownText;
        for (const Message& message : f.dialogs.shown)
            shownText << message.text;
        for (QString& text : said)
            text = text.arg(folder);
        QCOMPARE(shownText, said);
        QStringList viewers;
        for (EggViewer* viewer : Viewers()) {
            viewers << QFileInfo(viewer->eggPath()).fileName();
            // Alone they stand in the middle of the screen; else beside the window.
            QCOMPARE(viewer->parentWidget(), windowShown ? f.window.get() : nullptr);
        }
        QCOMPARE(viewers, viewed);
    }

    // Twenty files that cannot be used are one message: the first few said,
    // every one behind its details, before the window comes up.
    void manyUnusableFilesAreOneMessage()
    {
        WindowFixture f;
        QStringList missing;
        for (int i = 0; i < 20; ++i)
            missing << f.Path(QStringLiteral("missing%1.gen").arg(i));
        bool windowUpMeanwhile = true;
        f.dialogs.WhileShown([&](const Message&) { windowUpMeanwhile = f.window->isVisible(); });
        f.window->openFiles(missing);
        f.WaitForFileChecks();
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        const Message& said = f.dialogs.shown.front();
        QVERIFY(!windowUpMeanwhile);
        QVERIFY(said.text.contains(QDir::toNativeSeparators(missing[0])));
        QVERIFY(!said.text.contains(QDir::toNativeSeparators(missing[19])));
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
        QSignalSpy ending(f.window.get(), &EggWindow::terminateRequested);
        f.window->openFiles({first, second});
        f.WaitForFileChecks();
        QCOMPARE(Viewers().size(), 2);
        Viewers().constFirst()->close();
        QTest::qWait(50);
        QCOMPARE(ending.count(), 0);
        Viewers().constFirst()->close();
        QTRY_COMPARE(ending.count(), 1);
        QVERIFY(!f.window->isVisible());
    }
};

}  // namespace hatchlex::testing

QTEST_MAIN(hatchlex::testing::GivenFilesTest)
#include "given_files_test.moc"
