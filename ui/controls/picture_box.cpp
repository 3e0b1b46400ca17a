#include "ui/controls/picture_box.h"

#include <cmath>

#include <QMouseEvent>
#include <QPainter>

#include "pictures/picture.h"

namespace hatchlex {

QImage withTransparentGround(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(picture.devicePixelRatio());
    // Rows of 32-bit pixels follow each other without a gap.
    const auto width = static_cast<std::size_t>(image.width());
    ClearGround({reinterpret_cast<std::uint32_t*>(image.bits()), width * static_cast<std::size_t>(image.height())},
                width);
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
    // Also guards the remainders below, which would divide by zero for an empty picture.
    if (picture_.isNull())
        return;
    // The picture takes the same room on every screen: its own size at 96 dpi.
    const qreal ratio = devicePixelRatioF();
    const QSizeF size = QSizeF(picture_.size()) / picture_.devicePixelRatio();
    // A 10-pixel picture at ratio 1.5 takes 15 pixels and is smoothed; at ratio 2 it takes 20, a
    // whole multiple.
    const QSize pixels = (size * ratio).toSize();
    // Whole multiples keep pixel art crisp; other scales are smoothed.
    const bool whole = pixels.width() % picture_.width() == 0 && pixels.height() % picture_.height() == 0;
    QImage shown =
        pixels == picture_.size()
            ? picture_
            : picture_.scaled(pixels, Qt::IgnoreAspectRatio, whole ? Qt::FastTransformation : Qt::SmoothTransformation);
    // Without this the painter would enlarge the scaled image a second time.
    shown.setDevicePixelRatio(ratio);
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
