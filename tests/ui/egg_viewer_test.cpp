// The egg viewer: what an egg holds, in words a player understands, and its unpack.
#include <QDir>
#include <QFile>
#include <QAccessible>
#include <QScreen>
#include <QScrollBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "formats/egg_picture_names.h"
#include "tests/formats/egg_bytes.h"
#include "tests/ui/scripted_dialogs.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/value_field.h"
#include "ui/egg_picture_images.h"
#include "ui/egg_viewer.h"
#include "ui/messages.h"
#include "formats/unpacking_marker.h"

namespace hatchlex::testing {
namespace {

// An egg holding bytes, in a folder of its own, shown in a viewer once read.
struct ViewedEgg {
    // Writes the egg, opens the viewer on it and waits until it is read, so a test can look at the
    // fields at once. If the wait runs out it only warns, and the test goes on.
    explicit ViewedEgg(const std::string& bytes)
    {
        QFile file(folder.filePath(QStringLiteral("first.egg")));
        file.open(QIODevice::WriteOnly);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        // Closed before the viewer is made, so that all bytes are in the file when it starts to
        // read.
        file.close();
        viewer = std::make_unique<EggViewer>(file.fileName(), &dialogs);
        // Waits with the event loop running, as the viewer is still reading when its constructor
        // returns.
        if (!QTest::qWaitFor([this] { return !viewer->isReading(); }))
            qWarning("The egg was never read");
    }

    // The name is the field's object name. A name that no field has gives a null pointer, which is
    // dereferenced here, so it must match exactly.
    ValueField& Field(const char* name) const { return *viewer->findChild<ValueField*>(QLatin1String(name)); }
    QString Text(const char* name) const { return Field(name).value(); }
    QPushButton& Unpack() const { return *viewer->findChild<QPushButton*>(QStringLiteral("unpackButton")); }
    // Writes other bytes under the same name without telling the viewer, which goes on showing the
    // egg it read. The file is closed as the method returns, so the next unpack finds the new
    // bytes complete.
    void Replace(const std::string& bytes) const
    {
        QFile file(folder.filePath(QStringLiteral("first.egg")));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // A file that cannot be opened reads as empty, just like an empty one; to show that a file is
    // absent, a test has to ask QFile::exists.
    QByteArray Read(const QString& name) const
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Members are destroyed from the last to the first: the viewer goes before the dialogs it was
    // given a pointer to, and the folder with the egg goes last.
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<EggViewer> viewer;
};

// Builds an egg's bytes: gender at byte 4, picture at 5, the reserved bytes from 6 to 13, the
// starts of the two file names, then description, mother and father, each after its size. Gender
// and picture are numbers, not digits, and reserved must be 8 bytes long or all that follows
// shifts.
std::string Egg(char gender, char picture, const std::string& reserved, const std::string& description,
                const std::string& mother, const std::string& father)
{
    // The braces make a string of the two characters; parentheses would take the first as a count.
    return "eggf" + std::string{gender, picture} + reserved + "mom.dad."
           + Le32(static_cast<std::uint32_t>(description.size())) + description
           + Le32(static_cast<std::uint32_t>(mother.size())) + mother + Le32(static_cast<std::uint32_t>(father.size()))
           + father;
}

}  // namespace

// Each test makes its own ViewedEgg, with its own folder and dialogs, so no answer or file is left
// over for the next. The answers are set before the unpack button is clicked, as the dialogs are
// answered during the click.
class EggViewerTest : public QObject {
    Q_OBJECT

private slots:
    void showsAnEggAsItsPlayerKnowsIt()
    {
        // Picture 2 reads as "3 of 17" because the egg counts from 0 and the player from 1. The
        // byte E9 is an é in the Windows Western code page, and the line break of two characters
        // becomes one in the field.
        const ViewedEgg egg(Egg(2, 2, Zeros(8), "Caf\xE9\r\nline two", "dna2mother", "dna2dad"));
        QCOMPARE(egg.Text("pictureName"), QStringLiteral("3 of 17, glossy golden-yellow egg"));
        QCOMPARE(egg.Text("gender"), QStringLiteral("Female"));
        QCOMPARE(egg.Text("description"), QStringLiteral("Café\nline two"));
        QCOMPARE(egg.Text("mother"), QStringLiteral("10 bytes; its file's name begins \"mom.\""));
        QCOMPARE(egg.Text("father"), QStringLiteral("7 bytes; its file's name begins \"dad.\""));
        QCOMPARE(egg.Text("findings"), QStringLiteral("The egg is whole, as Hatchlex makes eggs."));
        QCOMPARE(egg.viewer->findChild<PictureBox*>(QStringLiteral("picture"))->picture(),
                 withTransparentGround(loadEggPicture(2)));
        QCOMPARE(egg.viewer->windowTitle(), QStringLiteral("first.egg - Vivlings 2 egg"));
        QVERIFY(egg.Unpack().isEnabled());
    }

    void tellsWhatTheGameMayTakeButHatchlexNeverWrites()
    {
        // One egg with every oddity listed below. The reserved part is still 8 bytes, the first of
        // them not zero, so the later parts stay in place. "DNA2" shows that the start of the
        // genetics is compared with regard to case.
        const ViewedEgg egg(Egg(7, 20, "\1" + Zeros(7), std::string(101, 'x'), "DNA2", "dad!"));
        QCOMPARE(egg.Text("gender"), QStringLiteral("Unknown (7)"));
        QCOMPARE(egg.Text("pictureName"),
                 QStringLiteral("None of the 17: the egg stores picture number 20, where they are stored as 0 to 16"));
        QCOMPARE(
            egg.Text("findings"),
            QStringLiteral("The egg can be read, but it is not as Hatchlex makes eggs; the game may still take it:\n"
                           "• Gender 7 is none of random (0), male (1), female (2).\n"
                           "• Egg picture 20 is past the last one (16).\n"
                           "• Bytes 6 to 13, which eggs keep empty, are not empty.\n"
                           "• The description of 101 bytes is longer than the window writes (100).\n"
                           "• The mother's genetics do not start with \"dna2\".\n"
                           "• The father's genetics do not start with \"dna2\"."));
        // Oddities do not stop an unpack; damage does, as aDamagedEggSaysWhyAndCannotBeUnpacked
        // shows.
        QVERIFY(egg.Unpack().isEnabled());
    }

    void sizesReadAsEverywhereElse()
    {
        // 4 + 2000 = 2004 bytes, and 2004 / 1024 is about 1.96, shown as 2.0 KiB with the exact
        // count beside it. The father's 4 bytes stay a plain count.
        const ViewedEgg egg(Egg(0, 0, Zeros(8), "", "dna2" + std::string(2000, 'm'), "dna2"));
        QCOMPARE(egg.Text("mother"), QStringLiteral("2.0 KiB (2004 bytes); its file's name begins \"mom.\""));
        QCOMPARE(egg.Text("father"), QStringLiteral("4 bytes; its file's name begins \"dad.\""));
    }

    // A hostile description of a mebibyte without a space: the viewer keeps
    // within the screen, the text wraps and scrolls, and the buttons show.
    void anyDescriptionFitsTheScreen()
    {
        const std::string description(1 << 20, 'w');
        const ViewedEgg egg(Egg(0, 0, Zeros(8), description, "dna2", "dna2"));
        egg.viewer->show();
        // Sizes and scroll bars are settled once the window is on the screen, so the measuring
        // waits for that.
        QVERIFY(QTest::qWaitForWindowExposed(egg.viewer.get()));
        const QRect screen = egg.viewer->screen()->availableGeometry();
        QVERIFY(egg.viewer->width() <= screen.width());
        QVERIFY(egg.viewer->height() <= screen.height());
        // The text is held whole: fitting the screen must not come from cutting it.
        QCOMPARE(egg.Text("description").size(), description.size());
        QVERIFY(egg.Field("description").verticalScrollBar()->isVisible());
        for (const char* button : {"unpackButton", "closeButton"}) {
            const auto* shown = egg.viewer->findChild<QPushButton*>(QLatin1String(button));
            // A button pushed out of the window would still be found by name, so its rectangle is
            // brought into the viewer's coordinates and must lie wholly inside.
            QVERIFY(egg.viewer->rect().contains(QRect(shown->mapTo(egg.viewer.get(), QPoint()), shown->size())));
        }
    }

    // As in a property sheet: Tab reaches each value, read-only, and a screen
    // reader reads it with its caption.
    void eachValueIsReachedAndReadWithItsCaption()
    {
        const ViewedEgg egg(Egg(1, 0, Zeros(8), "Hi", "dna2", ""));
        egg.viewer->show();
        QVERIFY(QTest::qWaitForWindowActive(egg.viewer.get()));
        // In the order Tab must reach them. The names are those of the fields, the captions those
        // the player sees, without the colon.
        const std::vector<std::pair<const char*, QString>> values = {
            {"pictureName", "Picture"}, {"gender", "Gender"}, {"description", "Description"},
            {"mother", "Mother"},       {"father", "Father"}, {"findings", "Condition"}};
        // The focus chain is a ring, so the step after the close button leads to the first value.
        QWidget* focus = egg.viewer->findChild<QPushButton*>(QStringLiteral("closeButton"));
        for (const auto& [name, caption] : values) {
            focus = focus->nextInFocusChain();
            // The chain also holds widgets that take no focus, such as plain captions; Tab passes
            // over them, and so does this loop.
            while (focus->focusPolicy() == Qt::NoFocus)
                focus = focus->nextInFocusChain();
            QCOMPARE(focus, &egg.Field(name));
            QAccessibleInterface* field = QAccessible::queryAccessibleInterface(focus);
            QCOMPARE(field->text(QAccessible::Name), caption + QLatin1Char(':'));
            QVERIFY(field->state().readOnly);
            const auto labels = field->relations(QAccessible::Label);
            // Exactly one label belongs to the field. The test ends here if there is none, so
            // labels[0] below exists.
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels[0].first->text(QAccessible::Name), caption + QLatin1Char(':'));
        }
    }

    void aDamagedEggSaysWhyAndCannotBeUnpacked()
    {
        // Just the first four bytes: nothing after them can be read, so there is nothing to
        // unpack.
        const ViewedEgg egg("eggf");
        QVERIFY(egg.Text("findings").contains(QStringLiteral("is damaged: its head is cut short")));
        QVERIFY(!egg.Unpack().isEnabled());
    }

    void unpacksIntoAChosenFolderAndAsksBeforeReplacing()
    {
        ViewedEgg egg(Egg(0, 0, Zeros(8), "", "dna2mother", "dna2dad"));
        // The messages show the path with the system's own separators, so the expected text needs
        // them too.
        const QString folder = QDir::toNativeSeparators(egg.folder.filePath(QStringLiteral("out")));
        QDir().mkdir(folder);
        egg.dialogs.NextFile(folder);
        egg.Unpack().click();
        QCOMPARE(egg.dialogs.fileDialogs, std::vector<QString>{"unpackFolderDialog"});
        // The second argument tells whether a father was unpacked: it is true here, and false for
        // the egg without one further down.
        QCOMPARE(egg.dialogs.shown, std::vector<Message>{unpackedMessage(folder, true)});
        QCOMPARE(egg.Read(QStringLiteral("out/mother.gen")), QByteArray("dna2mother"));
        QCOMPARE(egg.Read(QStringLiteral("out/father.gen")), QByteArray("dna2dad"));

        // No keeps what is there; Yes replaces it.
        QFile::remove(egg.folder.filePath(QStringLiteral("out/father.gen")));
        // With the father's file gone and the mother's changed, one file in the way must be enough
        // for the question. The new content tells a kept file from one written again.
        QFile kept(egg.folder.filePath(QStringLiteral("out/mother.gen")));
        kept.open(QIODevice::WriteOnly);
        kept.write("dna2kept");
        kept.close();
        egg.dialogs.shown.clear();
        egg.dialogs.NextFile(folder);
        egg.dialogs.NextAnswer(QMessageBox::No);
        egg.Unpack().click();
        // After No the question is the only message: no success is told, and no failure either.
        QCOMPARE(egg.dialogs.shown, std::vector<Message>{replaceGeneticsQuestion(folder)});
        QCOMPARE(egg.Read(QStringLiteral("out/mother.gen")), QByteArray("dna2kept"));

        egg.dialogs.shown.clear();
        egg.dialogs.NextFile(folder);
        egg.dialogs.NextAnswer(QMessageBox::Yes);
        egg.Unpack().click();
        // After Yes the same question comes first, then the report of the unpack.
        QCOMPARE(egg.dialogs.shown,
                 (std::vector<Message>{replaceGeneticsQuestion(folder), unpackedMessage(folder, true)}));
        QCOMPARE(egg.Read(QStringLiteral("out/mother.gen")), QByteArray("dna2mother"));
    }

    // The viewer unpacks the egg it shows: one replaced meanwhile is shown
    // again, and nothing of it is written until it is.
    void anEggReplacedSinceItWasShownIsShownAgainBeforeItIsUnpacked()
    {
        ViewedEgg egg(Egg(0, 0, Zeros(8), "", "dna2mother", "dna2dad"));
        // Written out because Egg() cannot make it: the mother's name starts otherwise, the
        // father's is four zero bytes, and the egg ends after the mother. The length 6 is needed,
        // as a string made from the literal alone would end at its first zero byte.
        egg.Replace(std::string("eggf\0\0", 6) + Zeros(8) + "oth." + Zeros(4) + Le32(3) + "new" + Le32(9)
                    + "dna2other");
        const QString folder = QDir::toNativeSeparators(egg.folder.filePath(QStringLiteral("out")));
        QDir().mkdir(folder);
        egg.dialogs.NextFile(folder);
        egg.Unpack().click();
        QCOMPARE(egg.dialogs.shown.size(), 1u);
        QCOMPARE(egg.dialogs.shown[0].text.split(QStringLiteral("\r\n")),
                 (QStringList{QStringLiteral("Unable to unpack the egg; nothing was unpacked."),
                              QStringLiteral("The egg changed after it was shown; it is shown again as it is now.")}));
        QVERIFY(QDir(folder).isEmpty());
        // The egg is read again in the background; the button becomes usable once that is done,
        // and the fields then show the new egg.
        QVERIFY(QTest::qWaitFor([&egg] { return egg.Unpack().isEnabled(); }));
        QCOMPARE(egg.Text("description"), QStringLiteral("new"));

        egg.dialogs.shown.clear();
        // The same unpack now succeeds, since the egg shown and the egg on disk are the same
        // again.
        egg.dialogs.NextFile(folder);
        egg.Unpack().click();
        QCOMPARE(egg.dialogs.shown, std::vector<Message>{unpackedMessage(folder, false)});
        QCOMPARE(egg.Read(QStringLiteral("out/mother.gen")), QByteArray("dna2other"));
        // This egg has no father, so no file may appear for one.
        QVERIFY(!QFile::exists(egg.folder.filePath(QStringLiteral("out/father.gen"))));
    }

    // Genetics alone replaced, head and sizes as they were: the egg is shown
    // again before anything of it is written.
    void anEggWhoseGeneticsAloneChangedIsShownAgainBeforeItIsUnpacked()
    {
        ViewedEgg egg(Egg(0, 0, Zeros(8), "", "dna2mother", "dna2dad"));
        // Both mothers are 10 bytes long, so every field of the viewer would read the same. Only
        // the genetics themselves can tell the two eggs apart.
        egg.Replace(Egg(0, 0, Zeros(8), "", "dna2MOTHER", "dna2dad"));
        const QString folder = QDir::toNativeSeparators(egg.folder.filePath(QStringLiteral("out")));
        QDir().mkdir(folder);
        egg.dialogs.NextFile(folder);
        egg.Unpack().click();
        QCOMPARE(egg.dialogs.shown, std::vector<Message>{unpackFailedMessage(QStringLiteral(
                                        "The egg changed after it was shown; it is shown again as it is now."))});
        QVERIFY(QDir(folder).isEmpty());
        QVERIFY(QTest::qWaitFor([&egg] { return egg.Unpack().isEnabled(); }));
        egg.dialogs.shown.clear();
        egg.dialogs.NextFile(folder);
        egg.Unpack().click();
        // The second try writes the new genetics, not those first shown.
        QCOMPARE(egg.Read(QStringLiteral("out/mother.gen")), QByteArray("dna2MOTHER"));
    }

    // Another unpack holds the folder's marker: nothing is written, and the
    // message says why, with no question first.
    void anUnpackIntoAFolderUnderWayIsRefused()
    {
        ViewedEgg egg(Egg(0, 0, Zeros(8), "", "dna2mother", ""));
        const QString folder = QDir::toNativeSeparators(egg.folder.filePath(QStringLiteral("out")));
        QDir().mkdir(folder);
        // Stands in for the other unpack. The marker has to live until the end of the test, so it
        // is a named variable and not a temporary.
        const UnpackingMarker underWay(std::filesystem::path(folder.toStdWString()) / kUnpackingMarkerName, false);
        // If the marker had not been made here, the refusal below would prove nothing.
        QCOMPARE(underWay.state(), UnpackingMarker::State::Made);
        egg.dialogs.NextFile(folder);
        egg.Unpack().click();
        QCOMPARE(egg.dialogs.shown,
                 std::vector<Message>{unpackFailedMessage(
                     QStringLiteral("Another unpack into the folder \"%1\" is under way.").arg(folder))});
        // Hidden entries are listed too, so that anything left behind under a hidden name would be
        // noticed.
        QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{kUnpackingMarkerName});
    }

#ifndef _WIN32
    // A folder chosen through a loop of links: no question whether to
    // replace what is there, but the system's reason.
    void aFolderWhoseNamesCannotBeLookedUpIsToldAsSuch()
    {
        ViewedEgg egg(Egg(0, 0, Zeros(8), "", "dna2mother", ""));
        const QString loop = egg.folder.filePath(QStringLiteral("loop"));
        // A link that points to itself: following it never arrives, and the system gives up with
        // the error quoted below.
        QVERIFY(QFile::link(loop, loop));
        egg.dialogs.NextFile(loop);
        egg.Unpack().click();
        QCOMPARE(egg.dialogs.shown,
                 std::vector<Message>{unpackFailedMessage(
                     QStringLiteral("Unable to look up the file \"%1/mother.gen\": Too many levels of symbolic links")
                         .arg(loop))});
    }
#endif

    void anUnpackThatCannotBeWrittenSaysSoAndLeavesNothing()
    {
        ViewedEgg egg(Egg(0, 0, Zeros(8), "", "dna2mother", ""));
        // The egg itself is chosen as the folder. It is a file, so nothing can be created beneath
        // it and the unpack has to fail.
        const QString notAFolder = QDir::toNativeSeparators(egg.folder.filePath(QStringLiteral("first.egg")));
        egg.dialogs.NextFile(notAFolder);
        egg.Unpack().click();
        QCOMPARE(egg.dialogs.shown.size(), 1u);
        QCOMPARE(egg.dialogs.shown[0].icon, QMessageBox::Critical);
        // What failed, then the file and the system's reason.
        const QStringList lines = egg.dialogs.shown[0].text.split(QStringLiteral("\r\n"));
        // Checked before lines[1] is used, which would otherwise be out of range.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("Unable to unpack the egg; nothing was unpacked."));
        // The system's wording differs between platforms, so just the file's name and the ": "
        // before the reason are looked for. The colon after a Windows drive letter has no space
        // and does not count.
        QVERIFY2(lines[1].contains(QStringLiteral("first.egg")) && lines[1].contains(QStringLiteral(": ")),
                 qPrintable(lines[1]));
    }
};

}  // namespace hatchlex::testing

// Makes the main function, which sets up the application and runs the test class. The moc file is
// included after it because the class is declared in this source and not in a header.
QTEST_MAIN(hatchlex::testing::EggViewerTest)
#include "egg_viewer_test.moc"
