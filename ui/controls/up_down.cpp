/*
 * Steps a number up or down within fixed bounds, from a mouse button, a timer while that button is
 * held, or the arrow keys. All three go through press(), which checks the bounds, tells screen
 * readers and then emits clicked. The arrow held by the mouse drives both the repeat and the
 * sunken look, and is cleared on release.
 */
#include "ui/controls/up_down.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>

namespace hatchlex {
namespace {
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;
}  // namespace

UpDown::UpDown(int minimum, int maximum, QWidget* parent)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), position_(minimum)
{
    setFocusPolicy(Qt::StrongFocus);
}

void UpDown::press(Button button)
{
    const int next = position_ + (button == Button::Next ? 1 : -1);
    // At a bound nothing is announced or emitted, so holding the arrow there has no effect.
    if (next < minimum_ || next > maximum_)
        return;
    // Must be taken before the position moves, since the text event needs the old name as well as
    // the new.
    const QString before = positionName();
    position_ = next;
    // Screen readers speak either the new value or the new text.
    QAccessibleValueChangeEvent valueChanged(this, position_ - minimum_ + 1);
    QAccessible::updateAccessibility(&valueChanged);
    QAccessibleTextUpdateEvent textChanged(this, 0, before, positionName());
    QAccessible::updateAccessibility(&textChanged);
    emit clicked(button);
}

QString UpDown::positionName() const
{
    // Names are counted from the minimum: in a range of 3 to 7, position 3 takes the first name. A
    // position without a name shows its number.
    return positionNames_.value(position_ - minimum_, QString::number(position_));
}

QRect UpDown::arrowRect(Button button) const
{
    const int half = height() / 2;
    // The lower arrow takes the odd pixel: a height of 21 splits into 10 and 11.
    return button == Button::Next ? QRect(0, 0, width(), half) : QRect(0, half, width(), height() - half);
}

void UpDown::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    for (const Button button : {Button::Next, Button::Previous}) {
        QStyleOptionButton panel;
        panel.initFrom(this);
        panel.rect = arrowRect(button);
        const bool atEnd = position_ == (button == Button::Next ? maximum_ : minimum_);
        if (held_ == button)
            panel.state |= QStyle::State_Sunken;
        // Greys just the arrow that can go no further; the other stays live.
        if (atEnd)
            panel.state &= ~QStyle::State_Enabled;
        painter.drawPrimitive(QStyle::PE_PanelButtonBevel, panel);
        QStyleOption arrow(panel);
        arrow.rect = panel.rect.adjusted(3, 3, -3, -3);
        painter.drawPrimitive(button == Button::Next ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                              arrow);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void UpDown::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    held_ = arrowRect(Button::Next).contains(event->position().toPoint()) ? Button::Next : Button::Previous;
    press(*held_);
    // The first wait is longer, so a plain click makes one step.
    repeat_.start(kFirstRepeatMs, this);
    update();
}

void UpDown::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    held_.reset();
    repeat_.stop();
    update();
}

void UpDown::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != repeat_.timerId() || !held_)
        return;
    // Starting the timer again replaces the first long wait with the short repeat interval.
    repeat_.start(kRepeatMs, this);
    press(*held_);
    update();
}

void UpDown::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        press(event->key() == Qt::Key_Up ? Button::Next : Button::Previous);
        update();
        return;
    }
    // Other keys go to the base class, so they can travel on to the parent.
    QWidget::keyPressEvent(event);
}

}  // namespace hatchlex
