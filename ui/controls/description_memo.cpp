/*
 * Keeps a plain text editor within the number of bytes its text will take in the egg. Typed keys
 * are refused and pasted text is shortened before they go in, both measured against room().
 * Whatever else changes the text is caught afterwards through textChanged, which trims the tail
 * and then renews the marks on characters that would be lost. Lengths are all taken by eggLength,
 * so these checks agree on what a line break or an unusual character costs.
 */
#include "ui/controls/description_memo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "formats/egg_text.h"

namespace hatchlex {
namespace {

// The longest start of text that fits in room, never splitting a character.
QString cutToRoom(const QString& text, int room)
{
    // With room for 3, "a\nb" is cut to "a\n": the letter costs 1 and the break 2, so the "b"
    // would make 4.
    int used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        // A surrogate pair is stepped over as one unit; a high surrogate at the very end has no
        // partner and is taken alone.
        const qsizetype next = text[end].isHighSurrogate() && end + 1 < text.size() ? end + 2 : end + 1;
        const int cost = DescriptionMemo::eggLength(text.mid(end, next - end));
        if (used + cost > room)
            break;
        used += cost;
        end = next;
    }
    return text.left(end);
}

}  // namespace

DescriptionMemo::DescriptionMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The order counts: slots run as connected, so the marks are worked out on text already cut to
    // the limit.
    connect(this, &QPlainTextEdit::textChanged, this, &DescriptionMemo::keepToLimit);
    connect(this, &QPlainTextEdit::textChanged, this, &DescriptionMemo::markCharactersEggCannotHold);
}

// Underlined like a misspelling, and named in the tooltip: the egg will be
// made, but with '?' for these.
void DescriptionMemo::markCharactersEggCannotHold()
{
    const QString text = toPlainText();
    QList<QTextEdit::ExtraSelection> marks;
    QStringList lost;
    for (const std::string& bytes : CharactersEggCannotHold(text.toStdString())) {
        const QString character = QString::fromStdString(bytes);
        lost << character;
        for (qsizetype at = text.indexOf(character); at >= 0; at = text.indexOf(character, at + character.size())) {
            QTextEdit::ExtraSelection mark;
            mark.cursor = QTextCursor(document());
            mark.cursor.setPosition(static_cast<int>(at));
            mark.cursor.setPosition(static_cast<int>(at + character.size()), QTextCursor::KeepAnchor);
            mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            mark.format.setUnderlineColor(Qt::red);
            marks << mark;
        }
    }
    // Replaces the earlier marks as a whole. Extra selections are not part of the document, so
    // this doesn't set off textChanged again.
    setExtraSelections(marks);
    const QString note = lost.isEmpty() ? QString()
                                        : tr("The game cannot show these, so the egg keeps '?' in their place: %1")
                                              .arg(lost.join(QStringLiteral(", ")));
    // This runs at every edit, so an unchanged note is not set again.
    if (note != toolTip()) {
        setToolTip(note);
        setAccessibleDescription(note);
    }
}

void DescriptionMemo::keepToLimit()
{
    const QString text = toPlainText();
    if (eggLength(text) <= kMaxLength)
        return;
    const QString kept = cutToRoom(text, kMaxLength);
    // Deleting through a cursor keeps the undo history and leaves a caret before the cut alone,
    // which setPlainText would not. The deletion emits textChanged and re-enters this method,
    // which then finds the text within the limit and returns.
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(kept.size()));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    QApplication::beep();
}

int DescriptionMemo::eggLength(const QString& text)
{
    // A selection ends its lines with the paragraph separator; the egg with CR LF.
    QString plain = text;
    plain.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    return static_cast<int>(EggDescriptionLength(plain.toStdString()));
}

int DescriptionMemo::room() const
{
    // Typing or pasting replaces the selection, so its characters count as free: with 10 bytes
    // left and 4 plain letters selected, the result is 14.
    QString kept = toPlainText();
    const QTextCursor cursor = textCursor();
    kept.remove(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
    return kMaxLength - eggLength(kept);
}

void DescriptionMemo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // An ignored event goes on to the parent, where a dialog can use Enter for its default
        // button.
        event->ignore();
        return;
    }
    const QString typed = event->text();
    // Backspace, Ctrl combinations and the like carry no text or a control character, and must
    // still work when the memo is full.
    const bool inserts = !typed.isEmpty() && typed.front().isPrint();
    if (inserts && !isReadOnly() && eggLength(typed) > room()) {
        QApplication::beep();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void DescriptionMemo::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source->hasText())
        return;
    QString text = source->text();
    // CR LF has to go first; replacing lone CRs before it would turn each pair into two breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    insertPlainText(cutToRoom(text, room()));
}

void DescriptionMemo::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    if (!isReadOnly() || !hasFocus())
        return;
    // The text area is painted on the viewport, not on the widget itself, and the rectangle goes
    // on after the text so that it stays visible.
    QPainter painter(viewport());
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = viewport()->rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void DescriptionMemo::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    // The focus rectangle runs around the whole viewport, so all of it is redrawn as focus comes
    // or goes.
    viewport()->update();
}

void DescriptionMemo::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
}

}  // namespace hatchlex
