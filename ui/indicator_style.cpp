/*
 * Answers six size queries with fixed numbers, whatever the widget, and leaves the rest to the
 * base style. One instance serves the whole program.
 */
#include "indicator_style.h"

#include <QApplication>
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

}  // namespace

QStyle* IndicatorStyle()
{
    // Built on the first call, which must come after the application exists, or qApp is null and
    // nothing owns the proxy. Callers must not delete it.
    static QStyle* style = [] {
        auto* proxy = new ClassicIndicators;
        proxy->setParent(qApp);  // goes with the application
        return proxy;
    }();
    return style;
}

}  // namespace hatchlex
