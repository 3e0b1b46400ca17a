// No text a player reads escapes translation: under a made-up language that
// brackets, accents and lengthens by a third every text it is asked for
// ("[Ḿöţĥéŕ Ƒîļé:~~~]"), every caption, tooltip, title, name told to screen
// readers, value and message of the windows reads bracketed. Texts left as
// raw literals would not.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "app/easter_egg_window.h"
#include "tests/formats/egg_bytes.h"
#include "tests/ui/scripted_dialogs.h"
#include "ui/controls/value_field.h"
#include "ui/format_words.h"
#include "ui/egg_viewer.h"
#include "ui/egg_window.h"
#include "ui/make_egg_readiness.h"
#include "ui/messages.h"

namespace hatchlex {
namespace {

// Every text accented, longer by a third and in brackets; place markers kept.
class PseudoLanguage final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        static const QString plain = QStringLiteral("aceilnoruACEFILMNORU");
        static const QString accented = QStringLiteral("áçéîļñöŕüÁÇÉƑÎĻḾÑÖŔÜ");
        QString text = QString::fromUtf8(source);
        if (text.isEmpty())
            return text;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('%')) {
                ++i;  // a place marker stays as it is
                continue;
            }
            if (const qsizetype at = plain.indexOf(text[i]); at >= 0)
                text[i] = accented[at];
        }
        return QLatin1Char('[') + text + QString(text.size() / 3, QLatin1Char('~')) + QLatin1Char(']');
    }
};

bool bracketed(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']')));
}

// What a control shows or tells of itself; its own data (a field's file,
// an egg's description) stays as it is and is left out by the caller.
QStringList textsOf(QWidget& widget)
{
    QStringList texts = {widget.toolTip(), widget.accessibleName(), widget.accessibleDescription()};
    if (widget.isWindow())
        texts << widget.windowTitle();
    if (auto* label = qobject_cast<QLabel*>(&widget))
        texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(&widget))
        texts << group->title();
    if (auto* field = qobject_cast<QLineEdit*>(&widget))
        texts << field->text();
    if (auto* value = qobject_cast<ValueField*>(&widget))
        texts << value->value();
    if (auto* dialog = qobject_cast<QFileDialog*>(&widget))
        texts << dialog->nameFilters();
    return texts;
}

QStringList untranslated(QWidget& window, const QList<QWidget*>& data = {})
{
    QStringList found;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (data.contains(widget) || widget->window() != &window)
            continue;
        for (const QString& text : textsOf(*widget)) {
            if (!bracketed(text))
                found << QStringLiteral("%1: \"%2\"").arg(widget->objectName(), text);
        }
    }
    return found;
}

}  // namespace

class PseudoLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::installTranslator(&language_); }

    void theWindowsSpeakOnlyTheLanguage()
    {
        testing::ScriptedDialogs dialogs;
        EggWindow window(&dialogs);
        EasterEggWindow easterEgg(&window);
        QTemporaryDir folder;
        QFile egg(folder.filePath(QStringLiteral("odd.egg")));
        // An egg with something of everything to say: a father unnamed, a
        // picture past the last, a description the window never writes.
        const std::string bytes = "eggf\x05\x14" + testing::Zeros(8) + "mom." + testing::Zeros(4) + testing::Le32(3)
                                  + "Hi!" + testing::Le32(4) + "dna2" + testing::Le32(4) + "DNA2";
        QVERIFY(egg.open(QIODevice::WriteOnly));
        egg.write(bytes.data(), static_cast<qint64>(bytes.size()));
        egg.close();
        EggViewer viewer(egg.fileName(), &dialogs);
        QVERIFY(QTest::qWaitFor([&] { return !viewer.isReading(); }));

        QStringList found = untranslated(window) + untranslated(easterEgg);
        found += untranslated(viewer, {viewer.findChild<ValueField*>(QStringLiteral("description"))});
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void everyMessageSpeaksTheLanguage()
    {
        using Answer = GeneticsChecks::Answer;
        const std::error_code reason = std::make_error_code(std::errc::read_only_file_system);
        std::vector<Message> messages = {notGeneticsMessage(QStringLiteral("x.gen")),
                                         cannotHandleGeneticsMessage(QStringLiteral("x.gen"), reason),
                                         eggNoticeMessage(QStringLiteral("[a notice]")),
                                         quitQuestion(),
                                         extensionWarning(QStringLiteral("x.txt")),
                                         contentWarning(QStringLiteral("x.gen")),
                                         vicinityWarning(),
                                         nameNotTextWarning(QStringLiteral("x.gen")),
                                         tooManyWarning(QStringLiteral("m.gen"), QStringLiteral("f.gen")),
                                         tooManyOpenedWarning(QStringLiteral("m.gen"), QStringLiteral("f.gen")),
                                         cannotOpenMessage(QStringLiteral("x.gen"), reason),
                                         neitherEggNorGeneticsWarning(QStringLiteral("x.txt")),
                                         replaceGeneticsQuestion(QStringLiteral("out")),
                                         unpackedMessage(QStringLiteral("out"), true),
                                         unpackedMessage(QStringLiteral("out"), false),
                                         unpackFailedMessage(QStringLiteral("[why]"))};
        for (const EggOutcome outcome :
             {EggOutcome::CannotCreate, EggOutcome::AlreadyThere, EggOutcome::CannotOpenMother,
              EggOutcome::CannotOpenFather, EggOutcome::OutputIsInput})
            messages.push_back(*eggFailureMessage(outcome, QStringLiteral("x.egg"), reason));
        // Each says first what happened; lines below may hold what the file
        // layer or the system says, in their own words.
        QStringList found;
        for (const Message& message : messages) {
            if (!message.text.startsWith(QLatin1Char('[')) || !bracketed(message.caption))
                found << message.caption + QStringLiteral(": ") + message.text;
        }
        for (const Answer answer :
             {Answer::NoFile, Answer::Pending, Answer::TooLargeForEgg, Answer::NotGenetics, Answer::Unreadable}) {
            for (const QString& why :
                 {whyMakeEggWaits(answer, std::nullopt), whyMakeEggWaits(Answer::Genetics, answer)})
                if (!bracketed(why))
                    found << why;
        }
        if (!bracketed(missingFolderText(QStringLiteral("out"))))
            found << missingFolderText(QStringLiteral("out"));
        // What is wrong with an egg, and what it holds that Hatchlex never
        // writes, as the viewer and its messages tell it.
        for (const EggDamage::Kind kind : kEggDamageKinds) {
            const QString text = eggDamageText({kind, 3, reason});
            if (!bracketed(text))
                found << text;
        }
        for (const EggWarning::Kind kind : kEggWarningKinds) {
            const QString text = eggFindingsText({{kind, 3}}).section(QStringLiteral("\n• "), 1);
            if (!bracketed(text))
                found << text;
        }
        // What failed while a file was written, and why, as the system says;
        // what a write that succeeded could not do.
        for (const WriteFailure::Kind kind : kWriteFailureKinds) {
            const QString text = writeFailureText({kind, "x.gen", reason, "x.egg", {"y.gen"}});
            if (!bracketed(text))
                found << text;
        }
        for (const FileNotice::Kind kind : kFileNoticeKinds) {
            if (const QString text = fileNoticeText({kind, "x.gen", reason}); !bracketed(text))
                found << text;
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

private:
    PseudoLanguage language_;
};

}  // namespace hatchlex

QTEST_MAIN(hatchlex::PseudoLanguageTest)
#include "pseudo_language_test.moc"
