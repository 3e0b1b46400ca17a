/*
 * Presents an UpDown to assistive technology as both a number and a text. The value interface
 * shifts positions so that the lowest counts as 1, and setting a value turns into presses of the
 * control's own buttons. The text interface offers the current position's name for reading, with
 * its cursor and selection calls doing nothing. Everything is asked of the control at the time, so
 * no state is kept here.
 */
#include <QAccessibleWidget>

#include "ui/controls/accessible_interfaces.h"
#include "ui/controls/up_down.h"

namespace hatchlex {
namespace {

// A spin box counted from 1, as people count; its text is the position's name,
// which is what a screen reader speaks on each step.
class AccessibleUpDown : public QAccessibleWidget, public QAccessibleValueInterface, public QAccessibleTextInterface {
public:
    explicit AccessibleUpDown(UpDown* upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Each interface is a separate base with its own address, so the pointer is cast to that
        // base before it becomes void*.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? upDown().positionName() : QAccessibleWidget::text(kind);
    }

    // With a minimum of 0, position 5 is told as 5 - 0 + 1 = 6.
    QVariant currentValue() const override { return upDown().position() - upDown().minimum() + 1; }
    void setCurrentValue(const QVariant& value) override
    {
        // Undoes the shift of currentValue: with a minimum of 0, a value of 6 asks for position 5.
        const int wanted = value.toInt() + upDown().minimum() - 1;
        // When the position is already the wanted one this picks Previous, but the loop below then
        // runs zero times.
        const auto button = wanted > upDown().position() ? UpDown::Button::Next : UpDown::Button::Previous;
        // The number of steps is worked out once, before the first press, so the loop ends even if
        // a press leaves the position unchanged.
        for (int steps = std::abs(wanted - upDown().position()); steps > 0; --steps)
            upDown().press(button);
    }
    // Counts the positions with both ends included: 0 to 16 gives 17.
    QVariant maximumValue() const override { return upDown().maximum() - upDown().minimum() + 1; }
    QVariant minimumValue() const override { return 1; }
    QVariant minimumStepSize() const override { return 1; }

    // The name, read only, never selected.
    QString text(int startOffset, int endOffset) const override
    {
        return upDown().positionName().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(upDown().positionName().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    // Answers that no character lies at the point, in keeping with the empty rectangles of
    // characterRect.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // The cast holds because the constructor takes nothing but an UpDown.
    UpDown& upDown() const { return *static_cast<UpDown*>(object()); }
};

}  // namespace

QAccessibleInterface* accessibleUpDown(UpDown* upDown)
{
    return new AccessibleUpDown(upDown);
}

}  // namespace hatchlex
