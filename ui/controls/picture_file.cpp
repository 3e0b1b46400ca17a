#include "ui/controls/picture_file.h"

#include <QImageReader>

namespace hatchlex {

QImage readPictureFile(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    QImageReader reader(path, dot < 0 ? QByteArray() : path.mid(dot + 1).toLatin1().toLower());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace hatchlex
