/*
 * Answers accessibility queries for a ValueField by splitting them between two sources. Text and
 * character counts come from the field's stored value, while caret, selection and geometry come
 * from its document and viewport. Caret moves and selection changes all end in setSelection, which
 * limits offsets to the document before it hands the cursor back to the field.
 */
#include <algorithm>

#include <QAccessibleWidget>
#include <QTextCursor>

#include "ui/controls/accessible_interfaces.h"
#include "ui/controls/value_field.h"

namespace hatchlex {
namespace {

// A value as a screen reader reads it: read-only text whose lines are its
// paragraphs, not the lines the field wraps it into. A reader reads the line
// at the caret, and so reads the whole value.
class AccessibleValueField : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleValueField(ValueField* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes the text interface sits at its own address
        // inside the object, and a void pointer can't be adjusted later.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.selectableText = true;
        state.multiLine = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? value() : QAccessibleWidget::text(kind);
    }

    // The lines and words of the base interface: paragraphs between line breaks.
    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive, so 2 and 5 give the three characters at 2, 3 and 4.
        return value().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(value().size()); }
    int cursorPosition() const override { return std::min(field().textCursor().position(), characterCount()); }
    void setCursorPosition(int position) override { setSelection(0, position, position); }
    // A bare caret counts as no selection.
    int selectionCount() const override { return field().textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        const QTextCursor cursor = field().textCursor();
        *startOffset = index == 0 ? cursor.selectionStart() : 0;
        *endOffset = index == 0 ? cursor.selectionEnd() : 0;
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    // Collapses the selection onto the caret, which stays where it was.
    void removeSelection(int) override { setCursorPosition(cursorPosition()); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        QTextCursor cursor = field().textCursor();
        // The document counts a closing paragraph separator too: "abc" counts 4, so the last caret
        // position is 3, and an empty document gives 0.
        const int end = field().document()->characterCount() - 1;
        // The first call drops the anchor at the start and the second moves the caret alone, so
        // the end offset is where the caret lands.
        cursor.setPosition(std::clamp(startOffset, 0, end));
        cursor.setPosition(std::clamp(endOffset, 0, end), QTextCursor::KeepAnchor);
        // textCursor() gave a copy, so nothing changes in the field until it is set back.
        field().setTextCursor(cursor);
    }
    QRect characterRect(int offset) const override
    {
        QTextCursor cursor = field().textCursor();
        cursor.setPosition(std::clamp(offset, 0, field().document()->characterCount() - 1));
        const QRect rect = field().cursorRect(cursor);
        // cursorRect() is relative to the viewport, but accessibility clients expect screen
        // coordinates.
        return {field().viewport()->mapToGlobal(rect.topLeft()), rect.size()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return field().cursorForPosition(field().viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int) override
    {
        setCursorPosition(startIndex);
        field().ensureCursorVisible();
    }
    // Reports the whole text as one run without attributes, whatever the offset asked for.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // The cast holds because the constructor accepts nothing but a ValueField.
    ValueField& field() const { return *static_cast<ValueField*>(object()); }
    const QString& value() const { return field().value(); }
};

}  // namespace

QAccessibleInterface* accessibleValueField(ValueField* field)
{
    return new AccessibleValueField(field);
}

}  // namespace hatchlex
