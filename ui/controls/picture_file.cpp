/*
 * Decodes a picture strictly by its lower-cased file extension, giving a null image when the
 * content doesn't match.
 */
#include "ui/controls/picture_file.h"

#include <QFileInfo>
#include <QImageReader>

namespace hatchlex {

QImage readPictureFile(const QString& path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1().toLower());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace hatchlex
