/*
 * Arranges radio buttons in equal cells, filled row by row. Each button's id in the button group
 * is its index in the item list, and selection, lookup and layout all rest on that.
 */
#include "ui/controls/radio_group.h"

#include <QRadioButton>

#include "ui/controls/classic_look.h"

namespace hatchlex {
namespace {
constexpr int kLeft = 8;
constexpr int kRightMargin = 2;
constexpr int kCaptionHeight = 14;
}  // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(this), columns_(columns)
{
    setStyle(ClassicLook::instance().groupStyle());
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], this);
        item->setStyle(ClassicLook::instance().indicatorStyle());
        buttons_.addButton(item, i);
    }
}

void RadioGroup::setItemIndex(int index)
{
    // The index must belong to an existing item, as the button is used without a null check.
    buttons_.button(index)->setChecked(true);
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    const auto items = buttons_.buttons();
    // Rounds up, so 5 items in 2 columns take 3 rows. Items and columns must both be at least 1,
    // for each count ends up as a divisor.
    const int rows = (static_cast<int>(items.size()) + columns_ - 1) / columns_;
    const int columnWidth = (width() - kLeft - kRightMargin) / columns_;
    const int rowHeight = (height() - kCaptionHeight - 4) / rows;
    for (int i = 0; i < items.size(); ++i) {
        const int row = i / columns_;
        const int column = i % columns_;
        buttons_.button(i)->setGeometry(kLeft + column * columnWidth, kCaptionHeight + row * rowHeight, columnWidth,
                                        rowHeight);
    }
}

}  // namespace hatchlex
