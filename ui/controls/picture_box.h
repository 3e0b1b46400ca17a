#pragma once

#include <QImage>
#include <QWidget>

namespace hatchlex {

// An image control: shows its picture centred, as large as at 96 dpi on any
// screen; whole factors are scaled without smoothing, so pixel art stays
// crisp. A transparent one leaves the colour of the picture's bottom-left
// pixel undrawn.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum class Ground { Transparent, Kept };

    explicit PictureBox(QWidget* parent, Ground ground = Ground::Transparent);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Ground ground_;
    QImage picture_;  // with its ground already transparent when it should be
};

// The picture with every pixel of its bottom-left colour made transparent.
QImage withTransparentGround(const QImage& picture);

}  // namespace hatchlex
