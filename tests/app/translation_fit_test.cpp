// The windows stay as they are laid out in every language: each caption of
// the main window and the easter-egg window fits its control, with no letter
// cut, in the window's own fonts at 96 dpi and on a screen of twice that.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>

#include "app/easter_egg_window.h"
#include "ui/controls/classic_look.h"
#include "ui/egg_window.h"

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
    return Caption{button->text().remove(QLatin1Char('&')),
                   button->style()->subElementRect(contents, &option, button).width()};
}

}  // namespace

class TranslationFitTest : public QObject {
    Q_OBJECT

private slots:
    void everyCaptionFitsItsControl_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qreal>("scale");
        for (const char* language : {"de", "es", "fr", "it", "nl"}) {
            for (const qreal scale : {1.0, 2.0})
                QTest::addRow("%s at %g", language, scale) << QString::fromLatin1(language) << scale;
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
                const QRectF needed = caption->wraps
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

QTEST_MAIN(hatchlex::TranslationFitTest)
#include "translation_fit_test.moc"
