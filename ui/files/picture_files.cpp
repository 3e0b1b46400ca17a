#include "ui/files/picture_files.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

namespace hatchlex {

QImage readPictureFile(const QString& path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1().toLower());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QString twiceAsFinePath(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? path + QStringLiteral("@2x") : path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

QImage loadPicture(const QString& path)
{
    if (qGuiApp->devicePixelRatio() > 1) {
        QImage fine = readPictureFile(twiceAsFinePath(path));
        if (!fine.isNull()) {
            fine.setDevicePixelRatio(2);
            return fine;
        }
    }
    return readPictureFile(path);
}

}  // namespace hatchlex
