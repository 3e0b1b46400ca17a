/*
 * Holds the memo to kMaxLength by checking text before it enters: a typed key that does not fit is
 * refused with a beep, a paste is cut to what fits. Both ask Room, which counts the selection as
 * free, since the new text replaces it.
 */
#include "description_memo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace hatchlex {
namespace {

// Qt gives selected text with paragraph separators for its line breaks, so those must count like
// LF.
bool IsLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator
        || c == QChar::LineSeparator;
}

// The longest start of text that fits in room, never splitting a character.
QString CutToRoom(const QString& text, int room)
{
    // With room 3, "a\nb" gives "a\n": 1 + 2 fill it and b stays out. Room of zero or less gives
    // an empty text.
    int used = 0;
    int end = 0;
    while (end < text.size()) {
        const bool pair = text[end].isHighSurrogate() && end + 1 < text.size();
        const int cost = IsLineBreak(text[end]) ? 2 : pair ? 2 : 1;
        if (used + cost > room)
            break;
        used += cost;
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

}  // namespace

DescriptionMemo::DescriptionMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

int DescriptionMemo::EggLength(const QString& text)
{
    int length = 0;
    for (const QChar c : text)
        length += IsLineBreak(c) ? 2 : 1;
    return length;
}

int DescriptionMemo::Room() const
{
    return kMaxLength - EggLength(toPlainText()) + EggLength(textCursor().selectedText());
}

void DescriptionMemo::keyPressEvent(QKeyEvent* event)
{
    // Left ignored, Enter goes on to the parent, where a dialog can act on it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    const QString typed = event->text();
    const bool inserts = !typed.isEmpty() && typed.front().isPrint();
    if (inserts && !isReadOnly() && EggLength(typed) > Room()) {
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
    // CR LF goes first; the other way round each pair would become two breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    insertPlainText(CutToRoom(text, Room()));
}

}  // namespace hatchlex
