#include "ui/egg_picture_images.h"

#include <QCoreApplication>

#include "pictures/egg_picture_files.h"
#include "ui/files/picture_files.h"

namespace hatchlex {

QImage loadEggPicture(int index)
{
    const bool fine = showsFinePictures();
    QImage picture = readPictureBytes(EggPictureFile(index, fine), "bmp");
    if (fine)
        picture.setDevicePixelRatio(2);
    return picture;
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
