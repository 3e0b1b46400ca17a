#include "ui/controls/value_field.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace hatchlex {
namespace {

constexpr int kWidthInLetters = 56;
// Laying out one paragraph costs more than its length times over: a hostile
// egg's mebibyte without a line break takes a minute. Paragraphs shown are
// cut to this many characters, between words where there are any near the cut.
constexpr qsizetype kLongestParagraph = 1024;
constexpr qsizetype kWordCutReach = 64;

QString withShortParagraphs(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), i);
        const qsizetype end = lineEnd < 0 ? text.size() : lineEnd;
        if (end - i <= kLongestParagraph) {
            shown += QStringView(text).mid(i, end - i + (lineEnd < 0 ? 0 : 1));
            i = end + 1;
            continue;
        }
        qsizetype cut = i + kLongestParagraph;
        const qsizetype space = text.lastIndexOf(QLatin1Char(' '), cut);
        if (space > cut - kWordCutReach)
            cut = space + 1;
        shown += QStringView(text).mid(i, cut - i);
        shown += QLatin1Char('\n');
        i = cut;
    }
    return shown;
}

}  // namespace

ValueField::ValueField(const char* name, int maxLines, QWidget* parent) : QPlainTextEdit(parent), maxLines_(maxLines)
{
    setObjectName(QString::fromLatin1(name));
    setReadOnly(true);
    setTabChangesFocus(true);
    setFrameStyle(QFrame::NoFrame);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An empty value or a short one has no bar to crush into its one line.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    // The look of a caption's value, not of a box to type into.
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    // Of a fixed width: a long text is laid out once, not again at each width
    // the dialog tries on its way to the screen.
    setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * kWidthInLetters);
    setFixedHeight(fontMetrics().lineSpacing());
}

// The text wraps only once the field has its width, which comes when it is
// first laid out with the rest, and again where the font changes (at
// another scale): each time its lines are counted again.
void ValueField::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        fitHeight();
}

void ValueField::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitHeight();
}

void ValueField::setValue(const QString& text)
{
    // A text that surely needs more lines than the field shows has its scroll
    // bar from the start, so it is laid out only at the width that leaves.
    const int roughLines = static_cast<int>(text.size()) / kWidthInLetters;
    setVerticalScrollBarPolicy(roughLines > 2 * maxLines_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    value_ = text;
    setPlainText(text.size() > kLongestParagraph ? withShortParagraphs(text) : text);
    fitHeight();
}

void ValueField::fitHeight()
{
    int lines = 0;
    // Not the metrics' rounded spacing: at a scale that is not whole, a line
    // of an outline font is taller, and a field of so many spacings would
    // hide a line and scroll to the last.
    qreal lineHeight = std::max(QFontMetricsF(font()).lineSpacing(), QFontMetricsF(font()).height());
    for (QTextBlock block = document()->begin(); block.isValid() && lines <= maxLines_; block = block.next()) {
        // Lays the block out where it is not yet.
        const qreal height = document()->documentLayout()->blockBoundingRect(block).height();
        const QTextLayout* layout = block.layout();
        const int count = layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
        lineHeight = std::max(lineHeight, height / count);
        lines += count;
    }
    const int shown = std::clamp(lines, 1, maxLines_);
    setFixedHeight(static_cast<int>(std::ceil(shown * lineHeight)) + 2 * frameWidth());
    // Only where it scrolls: the bar takes room from the text, which is laid out again.
    if (lines > maxLines_)
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    else
        verticalScrollBar()->setValue(0);
}

}  // namespace hatchlex
