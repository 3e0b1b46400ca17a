/*
 * Lets assistive technology read, select and edit the text of a QLineEdit. No text or state is
 * copied: the methods ask the field afresh, so answers follow it as it changes. Whether editing is
 * offered depends on isReadOnly at the time of the question. Positions are character offsets with
 * the end excluded, and places on the screen are in global coordinates.
 */
#include <QAccessibleWidget>
#include <QLineEdit>

#include "ui/controls/accessible_interfaces.h"

namespace hatchlex {
namespace {

// A text field as Qt presents it, except that a read-only field is not also
// called editable: a screen reader would invite the user to type into it.
class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(QString)"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The bases lie at different addresses within the object, so the cast must come before the
        // pointer turns into void*; a bare this would point at the wrong part.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && !field().isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = field().isReadOnly();
        // Derived from readOnly, so a field never claims to be both.
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return field().text();
        return QAccessibleWidget::text(kind);
    }

    QString text(int startOffset, int endOffset) const override
    {
        // mid takes a length, not an end: offsets 2 to 5 of "speckled" give 3 characters, "eck".
        return field().text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field().text().size()); }
    int cursorPosition() const override { return field().cursorPosition(); }
    void setCursorPosition(int position) override { field().setCursorPosition(position); }
    // A line edit has at most one selection, so 0 is the one index the selection methods act on.
    int selectionCount() const override { return field().hasSelectedText() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index == 0 && field().hasSelectedText()) {
            *startOffset = field().selectionStart();
            *endOffset = field().selectionEnd();
        }
    }
    // Replaces a selection already there, as the field cannot hold a second.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override
    {
        if (index == 0)
            field().deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            field().setSelection(startOffset, endOffset - startOffset);
    }
    // Where the text starts unscrolled: close enough for a magnifier to follow.
    QRect characterRect(int offset) const override
    {
        const QString text = field().text();
        // The offset just past the last character has no character to measure, so it gets an empty
        // rectangle too.
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics = field().fontMetrics();
        const QRect contents = field().contentsRect().marginsRemoved(field().textMargins());
        // The width of the text before the character gives its left edge; the top is half a line
        // above the middle, so a centre at 10 and a height of 14 give 3.
        const QPoint topLeft(contents.left() + metrics.horizontalAdvance(text.left(offset)),
                             contents.center().y() - metrics.height() / 2);
        return {field().mapToGlobal(topLeft), QSize(metrics.horizontalAdvance(text.at(offset)), metrics.height())};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return field().cursorPositionAt(field().mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Moving the cursor scrolls the field to it. The start comes last, so it is the end left
        // in view when the two do not fit together.
        field().setCursorPosition(endIndex);
        field().setCursorPosition(startIndex);
    }
    // One run of plain text: a reader that builds the line from the runs
    // reads all of it.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Deleting is replacing with nothing, and inserting is replacing an empty range, so the
    // read-only check in replaceText covers both.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        // A caller may still hold the editing interface from before the field became read-only.
        if (field().isReadOnly())
            return;
        field().setText(field().text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The constructor accepts nothing but a QLineEdit, which makes the cast valid for as long as
    // the widget lives.
    QLineEdit& field() const { return *static_cast<QLineEdit*>(object()); }
};

}  // namespace

QAccessibleInterface* accessibleLineEdit(QLineEdit* field)
{
    // The caller takes over the new object.
    return new AccessibleLineEdit(field);
}

}  // namespace hatchlex
