#include "ui/controls/classic_look.h"

#include <algorithm>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>

#include "ui/files/picture_files.h"

namespace hatchlex {
namespace {

class ClassicIndicators final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight: return 13;
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing: return 4;
            default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

// Fusion's group-box frame as Fusion draws it, from the same picture. Fusion
// reads that picture leaving Qt to guess its format, which loads every image
// plugin on the system before the window's first paint.
class GroupFrame final : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameGroupBox || !baseStyle()->inherits("QFusionStyle")) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        if (frame_.isNull())
            frame_ = QPixmap::fromImage(
                readPictureFile(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")));
        constexpr int kTopMargin = 3;
        const auto* group = qobject_cast<const QGroupBox*>(widget);
        const int captionHeight =
            group && !group->isCheckable() && group->title().isEmpty()
                ? 0
                : std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
        qDrawBorderPixmap(painter, option->rect.adjusted(0, captionHeight + kTopMargin, 0, 0), QMargins(6, 6, 6, 6),
                          frame_);
    }

private:
    mutable QPixmap frame_;
};

constexpr int kPointSize = 8;

QFont LoadFont(const QString& file, const QString& family)
{
    const int id = QFontDatabase::addApplicationFont(file);
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0, family));
    font.setPointSize(kPointSize);
    return font;
}

// The largest point size at which the outline face sets none of the
// window's captions wider than the bitmap face does at 8 points, so none is cut.
qreal MatchingPointSize(const QFont& bitmapFont, const QFont& outlineFont)
{
    const QStringList captions = {
        QStringLiteral("Gender of creature"), QStringLiteral("Random"),        QStringLiteral("Female"),
        QStringLiteral("Egg Description:"),   QStringLiteral("Genetics Data"), QStringLiteral("Mother File:"),
        QStringLiteral("Father file:"),       QStringLiteral("Make Egg")};
    const QImage atNinetySixDpi(1, 1, QImage::Format_ARGB32);
    const QFontMetricsF bitmap(bitmapFont, &atNinetySixDpi);
    const QFontMetricsF outline(outlineFont, &atNinetySixDpi);
    qreal ratio = 2;
    for (const QString& caption : captions)
        ratio = std::min(ratio, bitmap.horizontalAdvance(caption) / outline.horizontalAdvance(caption));
    return kPointSize * ratio;
}

}  // namespace

ClassicLook& ClassicLook::instance()
{
    // A child of the application, so it goes with it and a later application gets its own.
    if (auto* look = qApp->findChild<ClassicLook*>(QString(), Qt::FindDirectChildrenOnly))
        return *look;
    return *new ClassicLook(qApp);
}

ClassicLook::ClassicLook(QObject* application)
    : QObject(application),
      bitmapFont_(LoadFont(QStringLiteral(":/fonts/ms_sans_serif.ttf"), QStringLiteral("MS Sans Serif"))),
      indicatorStyle_(new ClassicIndicators),
      groupStyle_(new GroupFrame)
{
    indicatorStyle_->setParent(this);
    groupStyle_->setParent(this);
}

QFont ClassicLook::font() const
{
    return fontFor(qGuiApp->devicePixelRatio());
}

QFont ClassicLook::fontFor(qreal devicePixelRatio) const
{
    if (devicePixelRatio == 1)
        return bitmapFont_;
    if (!outlineFont_) {
        QFont outline = LoadFont(QStringLiteral(":/fonts/tahoma.ttf"), QStringLiteral("Tahoma"));
        // Qt hints FreeType faces fully on Windows, rounding every advance to
        // a whole pixel: letters then stand unevenly ("Mom my"). Unhinted,
        // as Linux sets a scaled screen, they keep the font's own spacing.
        outline.setHintingPreference(QFont::PreferNoHinting);
        outline.setPointSizeF(MatchingPointSize(bitmapFont_, outline));
        outlineFont_ = outline;
    }
    return *outlineFont_;
}

void setEditableColour(QWidget* field, bool editable)
{
    QPalette palette = field->palette();
    const QPalette standard = QApplication::palette(field);
    palette.setColor(QPalette::Base, editable ? standard.color(QPalette::Base) : standard.color(QPalette::Button));
    field->setPalette(palette);
}

}  // namespace hatchlex
