#pragma once

#include <QPlainTextEdit>

namespace hatchlex {

// A value in a property sheet: text to read and select, not to edit, reached
// with Tab and read by screen readers with the caption of its buddy label.
// It has room for a short sentence on a line, wraps between words, or
// anywhere in a word too long for a line, and grows with its text up to
// maxLines, beyond which it scrolls.
class ValueField : public QPlainTextEdit {
    Q_OBJECT
public:
    ValueField(const char* name, int maxLines, QWidget* parent);

    void setValue(const QString& text);
    const QString& value() const { return value_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Fits the height to the lines of the text as laid out.
    void fitHeight();
    int maxLines_;
    QString value_;
};

}  // namespace hatchlex
