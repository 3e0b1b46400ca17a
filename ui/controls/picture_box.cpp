#include "ui/controls/picture_box.h"

#include <cmath>

#include <QMouseEvent>
#include <QPainter>

namespace hatchlex {

QImage withTransparentGround(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    const QRgb ground = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == ground)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

PictureBox::PictureBox(QWidget* parent, Ground ground) : QWidget(parent), ground_(ground) {}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = ground_ == Ground::Transparent ? withTransparentGround(picture) : picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    const int factor = std::max(1, static_cast<int>(std::floor(ratio)));
    QImage shown = factor == 1 ? picture_ : picture_.scaled(picture_.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Drawn pixel for pixel: on a screen of 1.5 the picture is slightly
    // smaller rather than blurred.
    shown.setDevicePixelRatio(ratio);
    const QSizeF size = QSizeF(shown.size()) / ratio;
    const QPointF topLeft((width() - size.width()) / 2, (height() - size.height()) / 2);
    QPainter painter(this);
    painter.drawImage(QPointF(std::round(topLeft.x()), std::round(topLeft.y())), shown);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

}  // namespace hatchlex
