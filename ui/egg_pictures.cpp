#include "ui/egg_pictures.h"

#include <QCoreApplication>

#include "ui/files/picture_files.h"

namespace hatchlex {

QString eggPicturePath(int index)
{
    return QStringLiteral(":/eggs/Image%1.bmp").arg(index + 1);
}

QImage loadEggPicture(int index)
{
    return loadPicture(eggPicturePath(index));
}

// The names are the file layer's, in English; translations/update.sh hands
// them to lupdate in this context.
QString eggPictureDescription(int index)
{
    const char* name = kEggPictureNames[static_cast<std::size_t>(index)].data();
    //: An egg picture's place among the pictures, then what it shows.
    return QCoreApplication::translate("EggPictures", "%1 of %2, %3")
        .arg(index + 1)
        .arg(kEggPictureCount)
        .arg(QCoreApplication::translate("EggPictures", name));
}

std::array<QImage, kEggPictureCount> loadEggPictures()
{
    std::array<QImage, kEggPictureCount> pictures;
    for (int i = 0; i < kEggPictureCount; ++i)
        pictures[static_cast<std::size_t>(i)] = loadEggPicture(i);
    return pictures;
}

}  // namespace hatchlex
