#include "ui/egg_pictures.h"

#include <QString>

#include "ui/controls/fine_picture.h"

namespace hatchlex {

std::array<QImage, kEggPictureCount> loadEggPictures()
{
    std::array<QImage, kEggPictureCount> pictures;
    for (int i = 0; i < kEggPictureCount; ++i)
        pictures[static_cast<std::size_t>(i)] = loadPicture(QStringLiteral(":/eggs/Image%1.bmp").arg(i + 1));
    return pictures;
}

}  // namespace hatchlex
