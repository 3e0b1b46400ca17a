/*
 * Reads pictures from files or memory with the format stated beforehand, trying the @2x file first
 * where the device pixel ratio is above 1. A failed read gives a null image, which is also how
 * loadPicture learns to fall back to the plain file.
 */
#include "ui/files/picture_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

namespace hatchlex {
namespace {

QImage readWithoutGuessing(QImageReader& reader)
{
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

QImage readPictureFile(const QString& path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1().toLower());
    return readWithoutGuessing(reader);
}

QImage readPictureBytes(std::span<const unsigned char> bytes, const char* format)
{
    // fromRawData copies nothing, so bytes must stay valid until the read below is done.
    const QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, format);
    return readWithoutGuessing(reader);
}

bool showsFinePictures()
{
    return qGuiApp->devicePixelRatio() > 1;
}

QString twiceAsFinePath(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? path + QStringLiteral("@2x") : path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

QImage loadPicture(const QString& path)
{
    if (showsFinePictures()) {
        QImage fine = readPictureFile(twiceAsFinePath(path));
        if (!fine.isNull()) {
            // At ratio 2 a picture 64 pixels wide takes up 32, as its plain twin does.
            fine.setDevicePixelRatio(2);
            return fine;
        }
    }
    return readPictureFile(path);
}

}  // namespace hatchlex
