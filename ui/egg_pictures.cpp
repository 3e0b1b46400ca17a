#include "ui/egg_pictures.h"


#include "ui/controls/fine_picture.h"

namespace hatchlex {

QString eggPicturePath(int index)
{
    return QStringLiteral(":/eggs/Image%1.bmp").arg(index + 1);
}

QImage loadEggPicture(int index)
{
    return loadPicture(eggPicturePath(index));
}

QString eggPictureDescription(int index)
{
    const std::string_view name = kEggPictureNames[static_cast<std::size_t>(index)];
    return QStringLiteral("%1 of %2, %3")
        .arg(index + 1)
        .arg(kEggPictureCount)
        .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

std::array<QImage, kEggPictureCount> loadEggPictures()
{
    std::array<QImage, kEggPictureCount> pictures;
    for (int i = 0; i < kEggPictureCount; ++i)
        pictures[static_cast<std::size_t>(i)] = loadEggPicture(i);
    return pictures;
}

}  // namespace hatchlex
