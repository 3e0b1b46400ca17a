#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace hatchlex {

class PictureBox;

// The hidden joke window, shown on the fifth and sixth double-click of the egg.
class TPimmetWindow : public QDialog {
    Q_OBJECT
public:
    explicit TPimmetWindow(QWidget* parent = nullptr);

    PictureBox* Image1;
    QFrame* Bevel1;
    QLabel* Label1;
    QPushButton* Button1;

    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace hatchlex
