// The egg viewer: what an egg holds, in words a player understands, and its unpack.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "formats/egg_pictures.h"
#include "tests/formats/egg_bytes.h"
#include "tests/ui/scripted_dialogs.h"
#include "ui/controls/picture_box.h"
#include "ui/egg_pictures.h"
#include "ui/egg_viewer.h"
#include "ui/messages.h"

namespace hatchlex::testing {
namespace {

// An egg holding bytes, in a folder of its own, shown in a viewer once read.
struct ViewedEgg {
    explicit ViewedEgg(const std::string& bytes)
    {
        QFile file(folder.filePath(QStringLiteral("first.egg")));
        file.open(QIODevice::WriteOnly);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        viewer = std::make_unique<EggViewer>(file.fileName(), &dialogs);
        if (!QTest::qWaitFor([this] { return !viewer->isReading(); }))
            qWarning("The egg was never read");
    }

    QString Text(const char* label) const { return viewer->findChild<QLabel*>(QLatin1String(label))->text(); }
    QPushButton& Unpack() const { return *viewer->findChild<QPushButton*>(QStringLiteral("unpackButton")); }
    QByteArray Read(const QString& name) const
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<EggViewer> viewer;
};

std::string Egg(char gender, char picture, const std::string& reserved, const std::string& description,
                const std::string& mother, const std::string& father)
{
    return "eggf" + std::string{gender, picture} + reserved + "mom.dad." + Le32(static_cast<std::uint32_t>(description.size()))
           + description + Le32(static_cast<std::uint32_t>(mother.size())) + mother
           + Le32(static_cast<std::uint32_t>(father.size())) + father;
}

}  // namespace

class EggViewerTest : public QObject {
    Q_OBJECT

private slots:
    void showsAnEggAsItsPlayerKnowsIt()
    {
        const ViewedEgg egg(Egg(2, 2, Zeros(8), "Caf\xE9\r\nline two", "dna2mother", "dna2dad"));
        QCOMPARE(egg.Text("pictureName"), QStringLiteral("picture 3 of 17, glossy golden-yellow egg"));
        QCOMPARE(egg.Text("gender"), QStringLiteral("Female"));
        QCOMPARE(egg.Text("description"), QStringLiteral("Café\nline two"));
        QCOMPARE(egg.Text("mother"), QStringLiteral("10 bytes; its file's name began \"mom.\""));
        QCOMPARE(egg.Text("father"), QStringLiteral("7 bytes; its file's name began \"dad.\""));
        QCOMPARE(egg.Text("findings"), QStringLiteral("The egg is whole, as Hatchlex makes eggs."));
        QCOMPARE(egg.viewer->findChild<PictureBox*>(QStringLiteral("picture"))->picture(),
                 withTransparentGround(loadEggPicture(2)));
        QCOMPARE(egg.viewer->windowTitle(), QStringLiteral("first.egg - Vivlings 2 egg"));
        QVERIFY(egg.Unpack().isEnabled());
    }

    void tellsWhatTheGameMayTakeButHatchlexNeverWrites()
    {
        const ViewedEgg egg(Egg(7, 20, "\1" + Zeros(7), std::string(101, 'x'), "DNA2", "dad!"));
        QCOMPARE(egg.Text("gender"), QStringLiteral("Unknown (7)"));
        QCOMPARE(egg.Text("pictureName"), QStringLiteral("Unknown: the egg stores picture number 20; the game's end at 16"));
        QCOMPARE(egg.Text("findings"),
                 QStringLiteral("The egg can be read, but it is not as Hatchlex makes eggs; the game may still take it:\n"
                                "• Gender 7 is none of random (0), male (1), female (2).\n"
                                "• Egg picture 20 is past the last one (16).\n"
                                "• The reserved bytes 6 to 13 are not zero.\n"
                                "• The description of 101 bytes is longer than the window writes (100).\n"
                                "• The mother's genetics do not start with \"dna2\".\n"
                                "• The father's genetics do not start with \"dna2\"."));
        QVERIFY(egg.Unpack().isEnabled());
    }

    void aDamagedEggSaysWhyAndCannotBeUnpacked()
    {
        const ViewedEgg egg("eggf");
        QVERIFY(egg.Text("findings").contains(QStringLiteral("is damaged: its head is cut short")));
        QVERIFY(!egg.Unpack().isEnabled());
    }

    void unpacksIntoAChosenFolderAndAsksBeforeReplacing()
    {
        ViewedEgg egg(Egg(0, 0, Zeros(8), "", "dna2mother", "dna2dad"));
        const QString folder = QDir::toNativeSeparators(egg.folder.filePath(QStringLiteral("out")));
        QDir().mkdir(folder);
        egg.dialogs.NextFile(folder);
        egg.Unpack().click();
        QCOMPARE(egg.dialogs.fileDialogs, std::vector<QString>{"unpackFolderDialog"});
        QCOMPARE(egg.dialogs.shown, std::vector<Message>{unpackedMessage(folder, true)});
        QCOMPARE(egg.Read(QStringLiteral("out/mother.gen")), QByteArray("dna2mother"));
        QCOMPARE(egg.Read(QStringLiteral("out/father.gen")), QByteArray("dna2dad"));

        // No keeps what is there; Yes replaces it.
        QFile::remove(egg.folder.filePath(QStringLiteral("out/father.gen")));
        QFile kept(egg.folder.filePath(QStringLiteral("out/mother.gen")));
        kept.open(QIODevice::WriteOnly);
        kept.write("dna2kept");
        kept.close();
        egg.dialogs.shown.clear();
        egg.dialogs.NextFile(folder);
        egg.dialogs.NextAnswer(QMessageBox::No);
        egg.Unpack().click();
        QCOMPARE(egg.dialogs.shown, std::vector<Message>{replaceGeneticsQuestion(folder)});
        QCOMPARE(egg.Read(QStringLiteral("out/mother.gen")), QByteArray("dna2kept"));

        egg.dialogs.shown.clear();
        egg.dialogs.NextFile(folder);
        egg.dialogs.NextAnswer(QMessageBox::Yes);
        egg.Unpack().click();
        QCOMPARE(egg.dialogs.shown, (std::vector<Message>{replaceGeneticsQuestion(folder), unpackedMessage(folder, true)}));
        QCOMPARE(egg.Read(QStringLiteral("out/mother.gen")), QByteArray("dna2mother"));
    }

    void anUnpackThatCannotBeWrittenSaysSoAndLeavesNothing()
    {
        ViewedEgg egg(Egg(0, 0, Zeros(8), "", "dna2mother", ""));
        const QString notAFolder = QDir::toNativeSeparators(egg.folder.filePath(QStringLiteral("first.egg")));
        egg.dialogs.NextFile(notAFolder);
        egg.Unpack().click();
        QCOMPARE(egg.dialogs.shown.size(), 1u);
        QCOMPARE(egg.dialogs.shown[0].icon, QMessageBox::Critical);
        QVERIFY(egg.dialogs.shown[0].text.endsWith(QStringLiteral("Nothing was unpacked.")));
        QVERIFY(egg.dialogs.shown[0].text.contains(QStringLiteral("first.egg")));
    }
};

}  // namespace hatchlex::testing

QTEST_MAIN(hatchlex::testing::EggViewerTest)
#include "egg_viewer_test.moc"
