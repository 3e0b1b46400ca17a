// Hatchlex in the players' languages: the one chosen from the system's, the
// windows as they are laid out in each (every caption of the main window and
// the easter-egg window fits its control, with no letter cut, in the
// window's own fonts at 96 dpi and on a screen of twice that), and eggs
// byte for byte the same whatever the language.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>

#include "app/easter_egg_window.h"
#include "formats/file_access.h"
#include "tests/ui/window_fixture.h"
#include "ui/controls/classic_look.h"
#include "ui/egg_window.h"
#include "ui/format_words.h"
#include "ui/translations.h"

namespace hatchlex {
namespace {

// Where a control's caption is drawn, and the caption.
struct Caption {
    QString text;
    int room = 0;
    int height = 0;  // for a caption that wraps, the lines' room
    bool wraps = false;
};

std::optional<Caption> captionOf(QWidget& control)
{
    if (auto* group = qobject_cast<QGroupBox*>(&control))
        return Caption{group->title(), group->width() - 16};
    if (auto* label = qobject_cast<QLabel*>(&control))
        return Caption{label->text(), label->width(), label->height(), label->wordWrap()};
    auto* button = qobject_cast<QAbstractButton*>(&control);
    if (!button || button->text().isEmpty())
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement contents = qobject_cast<QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
                                        : qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                              : QStyle::SE_PushButtonContents;
    // A check box's or radio button's caption keeps clear of a control just
    // to its right.
    const QRect place = button->geometry();
    bool neighbour = false;
    for (QWidget* sibling : button->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        neighbour = neighbour || (sibling->geometry().left() == place.right() + 1 && sibling->y() == place.y());
    const int clearance = contents != QStyle::SE_PushButtonContents && neighbour ? 2 : 0;
    return Caption{button->text().remove(QLatin1Char('&')),
                   button->style()->subElementRect(contents, &option, button).width() - clearance};
}

}  // namespace

// Makes an egg of the same choices through the window and returns its bytes.
QByteArray eggMadeInTheWindow(const QString& name)
{
    testing::WindowFixture f;
    const testing::EggWindowControls& c = f.controls;
    c.motherFile->setText(f.Make(QStringLiteral("mom.gen"), "dna2 mother"));
    c.fatherWanted->setChecked(true);
    c.fatherFile->setText(f.Make(QStringLiteral("dad.gen"), "dna2 father"));
    c.gender->setItemIndex(2);
    for (int step = 0; step < 4; ++step)
        c.eggSelector->press(UpDown::Button::Next);
    c.descriptionWanted->setChecked(true);
    c.description->setPlainText(QStringLiteral("Rosa's first, made in Köln"));
    if (!f.MakeEggEnabled())
        return {};
    const QString egg = f.Path(name);
    f.dialogs.NextFile(egg);
    f.dialogs.NextAnswer(QMessageBox::No);
    c.makeEggButton->click();
    return f.Read(egg);
}

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void theFirstLanguageHatchlexHasIsSpoken_data()
    {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("German") << QStringList{"de-DE"} << "de";
        QTest::newRow("Swiss French") << QStringList{"fr-CH", "de-CH"} << "fr";
        QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("none of the five, then Dutch") << QStringList{"pt-BR", "ja", "nl-BE"} << "nl";
        QTest::newRow("none of the five") << QStringList{"pt-BR", "ja"} << "";
        QTest::newRow("the C locale") << QStringList{"C"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }

    void theFirstLanguageHatchlexHasIsSpoken()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QString, spoken);
        QCOMPARE(chosenTranslation(wanted), spoken);
    }

    // German says "her file" of the mother and "his file" of the father.
    void eachParentsFileIsTheirOwnInGerman()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations/hatchlex_de.qm")));
        QCoreApplication::installTranslator(&german);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString mother = geneticsText(false, {'R', 'o', 's', 'a'}, {26, 4200});
        const QString father = geneticsText(true, {'B', 'r', 'u', 'n'}, {4230, 3004});
        QLocale::setDefault(before);
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(mother, QStringLiteral("4,1 KiB (4200 Bytes); der Name ihrer Datei beginnt mit „Rosa“"));
        QCOMPARE(father, QStringLiteral("2,9 KiB (3004 Bytes); der Name seiner Datei beginnt mit „Brun“"));
    }

    // The reasons the program gives itself are the player's words, as the
    // system's are the system's.
    void theProgramsOwnReasonsAreTranslated()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations/hatchlex_de.qm")));
        QCoreApplication::installTranslator(&german);
        std::error_code reserved;
        QVERIFY(IsReservedName("Rosa.gen.hatchlex-unfinished-abcd1234", reserved));
        const QStringList said{reasonText(NotARegularFile()), reasonText(reserved)};
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(said,
                 QStringList({QStringLiteral("Es ist keine gewöhnliche Datei"),
                              QStringLiteral("Namen, die auf „.hatchlex-unfinished-“ und acht Buchstaben oder "
                                             "Ziffern enden, sind Dateien vorbehalten, die noch geschrieben werden")}));
        // Without Qt, in English.
        QCOMPARE(NotARegularFile().message(), "It is not a regular file");
    }

    void anEggIsTheSameInEveryLanguage()
    {
        const QByteArray english = eggMadeInTheWindow(QStringLiteral("english.egg"));
        QVERIFY(english.startsWith("eggf\x02\x04"));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations/hatchlex_de.qm")));
        QCoreApplication::installTranslator(&german);
        const QByteArray inGerman = eggMadeInTheWindow(QStringLiteral("deutsch.egg"));
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(inGerman, english);
    }

    void everyCaptionFitsItsControl_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qreal>("scale");
        // Every language built in, as translations/*.ts gives them.
        const QStringList built = QDir(QStringLiteral(":/translations")).entryList({QStringLiteral("hatchlex_*.qm")});
        QVERIFY(!built.isEmpty());
        for (const QString& file : built) {
            const QString language = file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
            for (const qreal scale : {1.0, 2.0})
                QTest::addRow("%s at %g", qPrintable(language), scale) << language << scale;
        }
    }

    void everyCaptionFitsItsControl()
    {
        QFETCH(QString, language);
        QFETCH(qreal, scale);
        QTranslator translation;
        QVERIFY(translation.load(QStringLiteral(":/translations/hatchlex_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translation);
        EggWindow window;
        EasterEggWindow easterEgg(&window);
        // Shown, so every control stands where the window lays it out.
        window.show();
        easterEgg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&easterEgg));
        // Measured as the window draws at that scale: the bitmap face at 96
        // dpi, the outline face beyond, in the layout's own pixels.
        const QImage atNinetySixDpi(1, 1, QImage::Format_ARGB32);
        const QFontMetricsF metrics(ClassicLook::instance().fontFor(scale), &atNinetySixDpi);
        int captions = 0;
        QStringList cut;
        for (QWidget* top : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&easterEgg)}) {
            for (QWidget* control : top->findChildren<QWidget*>()) {
                const auto caption = control->window() == top ? captionOf(*control) : std::nullopt;
                if (!caption || caption->text.isEmpty())
                    continue;
                ++captions;
                const QRectF needed =
                    caption->wraps
                        ? metrics.boundingRect(QRectF(0, 0, caption->room, 10000), Qt::TextWordWrap, caption->text)
                        : QRectF(0, 0, metrics.horizontalAdvance(caption->text), metrics.height());
                if (needed.width() > caption->room || (caption->wraps && needed.height() > caption->height))
                    cut << QStringLiteral("\"%1\" (%2) needs %3 x %4 pixels, has %5 x %6")
                               .arg(caption->text, control->objectName())
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(caption->room)
                               .arg(caption->height);
            }
        }
        QCoreApplication::removeTranslator(&translation);
        QVERIFY(captions >= 12);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

}  // namespace hatchlex

QTEST_MAIN(hatchlex::TranslationsTest)

#include "translations_test.moc"
