#include "ui/egg_pictures.h"

#include <QString>

#include "ui/controls/fine_picture.h"

namespace hatchlex {

QImage loadEggPicture(int index)
{
    return loadPicture(QStringLiteral(":/eggs/Image%1.bmp").arg(index + 1));
}

std::array<QImage, kEggPictureCount> loadEggPictures()
{
    std::array<QImage, kEggPictureCount> pictures;
    for (int i = 0; i < kEggPictureCount; ++i)
        pictures[static_cast<std::size_t>(i)] = loadEggPicture(i);
    return pictures;
}

}  // namespace hatchlex
