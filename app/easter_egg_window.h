#pragma once

#include <QDialog>

namespace hatchlex {

// The hidden joke window, shown on the fifth and sixth double-click of the
// egg. Its controls carry object names for tests: "picture", "pictureFrame",
// "greeting", "goAwayButton".
class EasterEggWindow : public QDialog {
    Q_OBJECT
public:
    explicit EasterEggWindow(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace hatchlex
