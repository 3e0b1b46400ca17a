#include "app/application_icon.h"

#include <array>

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include "ui/controls/picture_file.h"

namespace hatchlex {
namespace {

class ApplicationIconEngine final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new ApplicationIconEngine(*this); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {kSizes[0], kSizes[1]}; }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return kSizes[1].scaled(size, Qt::KeepAspectRatio).boundedTo(kSizes[1]);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QPixmap& picture = pictureFor(size);
        return picture.size() == size ? picture
                                      : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    static constexpr std::array<QSize, 2> kSizes = {QSize(32, 32), QSize(256, 256)};

    // The smaller picture for what it fits, the larger for the rest.
    const QPixmap& pictureFor(const QSize& size)
    {
        const std::size_t which = size.width() <= kSizes[0].width() && size.height() <= kSizes[0].height() ? 0 : 1;
        QPixmap& picture = pictures_[which];
        if (picture.isNull())
            picture = QPixmap::fromImage(
                readPictureFile(which == 0 ? QStringLiteral(":/hatchlex-32.png") : QStringLiteral(":/hatchlex-256.png")));
        return picture;
    }

    std::array<QPixmap, 2> pictures_;
};

}  // namespace

QIcon applicationIcon()
{
    return QIcon(new ApplicationIconEngine);
}

}  // namespace hatchlex
