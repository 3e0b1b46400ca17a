#include "ui/controls/classic_look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QProxyStyle>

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
        case PM_ExclusiveIndicatorHeight:
            return 13;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return 4;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

QString LoadFontFamily()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ms_sans_serif.ttf"));
    return QFontDatabase::applicationFontFamilies(id).value(0, QStringLiteral("MS Sans Serif"));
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
    : QObject(application), fontFamily_(LoadFontFamily()), indicatorStyle_(new ClassicIndicators)
{
    indicatorStyle_->setParent(this);
}

QFont ClassicLook::font() const
{
    QFont font(fontFamily_);
    font.setPointSize(8);
    return font;
}

}  // namespace hatchlex
