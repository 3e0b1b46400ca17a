// Files dragged from a file manager and dropped on the main window.
#include <filesystem>
#include <fstream>

#include <QDragEnterEvent>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>

#include "ui/messages.h"
#include "tests/ui/given_files_cases.h"
#include "tests/ui/window_fixture.h"
#include "ui/files/path_text.h"

namespace hatchlex::testing {
namespace {

// Delivers a drag as Qt does: DragEnter and DragMove to the widget under the
// point (handed up to the first one that accepts drops), then Drop to the
// widget that accepted. Returns that widget, or nothing when none accepted.
QWidget* DeliverDrop(QWidget& window, const QList<QUrl>& urls, QPoint point)
{
    // The mime data lives on this stack frame, and sendEvent returns only after the event is
    // handled. Whatever the window needs from it must therefore be taken out before the drop
    // handler returns.
    QMimeData data;
    data.setUrls(urls);
    // childAt gives null where the point lies on no child, such as bare background; the window
    // itself is then the starting point.
    QWidget* target = window.childAt(point) ? window.childAt(point) : &window;
    // The climb stops at the window at the latest, so parentWidget is not followed out of it. If
    // even the window refuses drops, the check below ends the delivery.
    while (!target->acceptDrops() && !target->isWindow())
        target = target->parentWidget();
    if (!target->acceptDrops())
        return nullptr;
    // Drag events carry positions in the receiver's own coordinates. When the window is the target
    // the point stays as it is, so a test's y of 184 arrives as 184.
    const QPoint local = target->mapFrom(&window, point);
    QDragEnterEvent enter(local, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // Drag events start out ignored, so the handler has to accept this one. Otherwise neither the
    // move nor the drop is sent, as with a real drag.
    if (!enter.isAccepted())
        return nullptr;
    QDragMoveEvent move(local, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(local), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return target;
}

// A drop, and what the window does with it once the drop has returned and
// the files are checked.
QWidget* Drop(EggWindow& window, const QList<QUrl>& urls, QPoint point)
{
    QWidget* target = DeliverDrop(window, urls, point);
    // The window takes the drop up from the event loop, after the handler has returned. Without
    // this turn of the loop isCheckingFiles could still be false, and the wait below would end
    // before any check had begun.
    QCoreApplication::processEvents();
    // A timeout is only logged; the caller's own comparisons still run on whatever state the
    // window has reached.
    if (!QTest::qWaitFor([&window] { return !window.isCheckingFiles(); }))
        qWarning("The checks of the dropped files did not end");
    return target;
}

// The order of the paths is kept in the URLs, and tests depend on it: of two usable files the
// first becomes the mother and the second the father.
QWidget* DropFiles(EggWindow& window, const QStringList& paths, QPoint point)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    return Drop(window, urls, point);
}

}  // namespace

// QTest runs a slot once for each row of the slot with the same name plus _data, and other slots
// once. Each run builds its own WindowFixture, so no fields or recorded messages carry over.
class FileDropTest : public QObject {
    Q_OBJECT

private slots:
    void oneFileIsPlacedByTheHeightOfTheDrop_data()
    {
        // The rows sit on both sides of each edge: 184 to 207 is the mother's zone and 208 to 237
        // the father's, with no gap between them, while 183 and 238 already fall outside.
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("field");  // empty: the vicinity warning
        QTest::newRow("above the mother field") << 183 << "";
        QTest::newRow("mother field top") << 184 << "motherFile";
        QTest::newRow("just below the mother field") << 207 << "motherFile";
        QTest::newRow("just above the father field") << 208 << "fatherFile";
        QTest::newRow("father field bottom") << 237 << "fatherFile";
        QTest::newRow("below the father field") << 238 << "";
        QTest::newRow("on the egg picture") << 20 << "";
    }

    void oneFileIsPlacedByTheHeightOfTheDrop()
    {
        QFETCH(int, y);
        QFETCH(QString, field);
        WindowFixture f;
        EggWindow& w = *f.window;
        const EggWindowControls& c = f.controls;
        const QString egg = f.Make(QStringLiteral("one.gen"), "dna2");
        QWidget* target = DropFiles(w, {egg}, QPoint(120, y));
        // No child may take the drop for itself, so the climb in DeliverDrop has to end at the
        // window. The cast gives QCOMPARE two operands of one type.
        QCOMPARE(target, static_cast<QWidget*>(&w));

        if (field.isEmpty()) {
            QCOMPARE(f.dialogs.shown, std::vector<Message>{vicinityWarning()});
            QCOMPARE(c.motherFile->text(), noFileText());
            QVERIFY(!c.fatherWanted->isChecked());
            return;
        }
        QVERIFY(f.dialogs.shown.empty());
        const bool father = field == QStringLiteral("fatherFile");
        QCOMPARE(w.findChild<QLineEdit*>(field)->text(), egg);
        // A father's drop also switches his controls on. At y 208 the box becomes ticked, the
        // button enabled and the field editable; at y 207 all three stay off.
        QCOMPARE(c.fatherWanted->isChecked(), father);
        QCOMPARE(c.openFatherButton->isEnabled(), father);
        QCOMPARE(c.fatherFile->isReadOnly(), !father);
        QCOMPARE(f.MakeEggEnabled(), !father);  // a father alone lacks a mother
    }

    void eachDropIsTakenAsTheRuleSays_data() { AddGivenFilesRows(QStringLiteral("dropped")); }

    void eachDropIsTakenAsTheRuleSays()
    {
        QFETCH(GivenFilesCase, given);
        WindowFixture f;
        MakeGivenFiles(f);
        QStringList paths;
        // Kept in the order of the case, since the order decides which file goes to which field.
        for (const QString& name : given.given)
            paths << f.Path(name);
        // On the mother's field, on the father's, or on the egg picture.
        const int y = given.zone == QStringLiteral("mother") ? 190 : given.zone == QStringLiteral("father") ? 225 : 20;
        DropFiles(*f.window, paths, QPoint(120, y));
        f.WaitForFileChecks();
        // False because dropped files are warned of one by one; opened files have their warnings
        // joined into one message.
        CompareWithGivenFilesCase(given, f, false);
    }

    void eachRejectedFileIsWarnedOfInOrderBeforeAnythingIsPlaced()
    {
        WindowFixture f;
        EggWindow& w = *f.window;
        const EggWindowControls& c = f.controls;
        // Name and content are judged separately: this one has usable content under a wrong
        // extension, short.gen the reverse. The others show that the extension's case is ignored,
        // that bytes after dna2 do no harm, and that a bare "gen" without a dot is no extension.
        const QString text = f.Make(QStringLiteral("notes.txt"), "dna2");
        const QString shortGen = f.Make(QStringLiteral("short.gen"), "dn");
        const QString mother = f.Make(QStringLiteral("mom.GEN"), "dna2");
        // A folder is passed over without a warning, even with a fitting name; the expected
        // messages below hold none for it.
        const QString folder = f.Path(QStringLiteral("folder.gen"));
        QDir().mkdir(folder);
        const QString father = f.Make(QStringLiteral("dad.gen"), "dna2xx");
        const QString noDot = f.Make(QStringLiteral("gen"), "dna2");

        QStringList placedWhenWarned;
        f.dialogs.WhileShown([&](const Message&) { placedWhenWarned << c.motherFile->text(); });
        // Height 100 is outside both zones, yet no vicinity warning is expected: with two usable
        // files their order places them, not the height.
        DropFiles(w, {text, shortGen, mother, folder, father, noDot}, QPoint(120, 100));

        QCOMPARE(f.dialogs.shown,
                 (std::vector<Message>{extensionWarning(text), contentWarning(shortGen), extensionWarning(noDot)}));
        // One entry for each of the three warnings, all taken while the mother's field was still
        // empty, so placing starts only after the last warning.
        QCOMPARE(placedWhenWarned, QStringList(3, noFileText()));
        QCOMPARE(c.motherFile->text(), mother);
        QCOMPARE(c.fatherFile->text(), father);
        // The wording is spelled out here because the comparison above uses the message functions
        // themselves and would follow any change in them.
        QCOMPARE(f.dialogs.shown[0].text, QStringLiteral("Unable to use file ") + text + " it is not a .gen file");
        QCOMPARE(f.dialogs.shown[1].text,
                 QStringLiteral("Unable to use file ") + shortGen + " it is not a Vivlings 2 .gen file");
    }

    void moreThanTwoGeneticsFilesAreCutToTheFirstTwo()
    {
        WindowFixture f;
        EggWindow& w = *f.window;
        const EggWindowControls& c = f.controls;
        QStringList eggs;
        for (const char* name : {"1.gen", "2.gen", "3.gen", "4.gen"})
            eggs << f.Make(QString::fromLatin1(name), "dna2");
        DropFiles(w, eggs, QPoint(120, 190));
        QCOMPARE(f.dialogs.shown, std::vector<Message>{tooManyWarning(eggs[0], eggs[1])});
        QCOMPARE(f.dialogs.shown[0].text,
                 "Sorry, you may only drop upto two GEN files at any one time. Only the following files will be "
                 "used: \r\nMother: "
                     + eggs[0] + "\r\nFather: " + eggs[1]);
        QCOMPARE(f.dialogs.shown[0].caption, QStringLiteral("Ovarox"));
        QCOMPARE(f.dialogs.shown[0].icon, QMessageBox::Warning);
        QCOMPARE(c.motherFile->text(), eggs[0]);
        QCOMPARE(c.fatherFile->text(), eggs[1]);
    }

    void aFatherDroppedWhileWantedReplacesOnlyTheFather()
    {
        WindowFixture f;
        EggWindow& w = *f.window;
        const EggWindowControls& c = f.controls;
        const QString mother = f.Make(QStringLiteral("mom.gen"), "dna2");
        // The fields are filled directly, without a drop, to start from a window that already has
        // both parents.
        c.motherFile->setText(mother);
        c.fatherWanted->setChecked(true);
        c.fatherFile->setText(f.Make(QStringLiteral("old.gen"), "dna2"));
        const QString father = f.Make(QStringLiteral("new.gen"), "dna2");
        DropFiles(w, {father}, QPoint(150, 225));
        QCOMPARE(c.motherFile->text(), mother);
        QCOMPARE(c.fatherFile->text(), father);
        QVERIFY(c.fatherWanted->isChecked());
        // Unlike a father dropped on an empty window, this one finds a mother already named, so an
        // egg can be made.
        QVERIFY(f.MakeEggEnabled());
    }

    void theFileManagerIsReleasedAndTheFilesAreReadOffTheWindowsThread()
    {
        WindowFixture f;
        const QString text = f.Make(QStringLiteral("notes.txt"), "");
        const QString mother = f.Make(QStringLiteral("mom.gen"), "dna2");
        // DeliverDrop is used instead of Drop, which would run the event loop and wait for the
        // checks, hiding the states examined next.
        QVERIFY(DeliverDrop(*f.window, {QUrl::fromLocalFile(text), QUrl::fromLocalFile(mother)}, QPoint(120, 190)));
        QVERIFY(f.dialogs.shown.empty());
        // The drop is taken up once it has returned; its files are read
        // elsewhere, so a hung share cannot freeze the window meanwhile.
        QCoreApplication::processEvents();
        QVERIFY(f.window->isCheckingFiles());
        QVERIFY(f.dialogs.shown.empty());
        f.WaitForFileChecks();
        QCOMPARE(f.dialogs.shown, std::vector<Message>{extensionWarning(text)});
        QCOMPARE(f.controls.motherFile->text(), mother);
    }

#ifndef Q_OS_WIN
    // Names there are bytes; one from an old Latin-1 disk is no UTF-8 text.
    void aFileWhoseNameIsNotTextIsWarnedOfNotSkipped()
    {
        WindowFixture f;
        const QByteArray folder = QFile::encodeName(f.folder.path());
        // The byte E9 is é in Latin-1 but not valid UTF-8 before "re". The temporary stream closes
        // at the end of this statement, so the file is complete before the drop.
        std::ofstream(std::filesystem::path((folder + "/m\xE9re.gen").toStdString())) << "dna2";
        // Built from encoded bytes, since a QString path could not carry the lone E9 through
        // fromLocalFile. The folder's slashes are left unescaped so that they still separate its
        // parts.
        const QUrl url = QUrl::fromEncoded("file://" + folder.toPercentEncoding("/") + "/m%E9re.gen");
        QVERIFY(Drop(*f.window, {url}, QPoint(120, 190)));
        QCOMPARE(f.dialogs.shown, std::vector<Message>{nameNotTextWarning(url.toLocalFile())});
        QCOMPARE(f.controls.motherFile->text(), noFileText());
    }
#endif

    void onlyLocalFilesCanBeDropped()
    {
        WindowFixture f;
        // Null means that the drag was refused, so no drop event was sent and no check should
        // begin.
        QCOMPARE(Drop(*f.window, {QUrl(QStringLiteral("https://example.org/x.gen"))}, QPoint(120, 190)), nullptr);
        QVERIFY(f.dialogs.shown.empty());
        QCOMPARE(f.controls.motherFile->text(), noFileText());
    }

    void noFieldTakesADropForItself()
    {
        WindowFixture f;
        // Qt's QLineEdit accepts drops by default, so any such field added to the window must have
        // that turned off. Otherwise it would receive the drop in place of the window, and the
        // placing by height would not run.
        for (QWidget* child : f.window->findChildren<QWidget*>()) {
            if (child->window() == f.window.get())  // the file dialogs are windows of their own
                QVERIFY2(!child->acceptDrops(), qPrintable(child->objectName()));
        }
    }
};

}  // namespace hatchlex::testing

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(hatchlex::testing::FileDropTest)
#include "file_drop_test.moc"
