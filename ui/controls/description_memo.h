#pragma once

#include <QPlainTextEdit>

#include "formats/egg_layout.h"

namespace hatchlex {

// The description memo: at most kDescriptionLimit characters as the egg counts them (a line
// break is CR LF, two), and Enter never breaks a line. Characters the egg can
// only store as '?' are marked and named in its tooltip.
class DescriptionMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int kMaxLength = kDescriptionLimit;

    explicit DescriptionMemo(QWidget* parent);

    // Bytes the text takes in the egg.
    static int eggLength(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    // Read-only, it shows no caret: a focus rectangle shows where the focus is.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Bytes that may still be added in place of the selection.
    int room() const;
    // Cuts the text back to the limit, whichever way it arrived (an input
    // method commits text without key presses).
    void keepToLimit();
    void markCharactersEggCannotHold();
};

}  // namespace hatchlex
