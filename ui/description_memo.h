#pragma once

#include <QPlainTextEdit>

namespace hatchlex {

// The description memo: at most 100 characters as the egg counts them (a line
// break is CR LF, two), and Enter never breaks a line.
class DescriptionMemo : public QPlainTextEdit {
public:
    static constexpr int kMaxLength = 100;

    explicit DescriptionMemo(QWidget* parent);

    static int EggLength(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Characters that may still be added in place of the selection.
    int Room() const;
};

}  // namespace hatchlex
