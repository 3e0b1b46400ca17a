#pragma once

#include <span>

#include <QImage>
#include <QString>

namespace hatchlex {

// The picture in a BMP or PNG file of ours, read as the format its name
// gives. Qt reads both itself; left to guess, it first loads every image
// plugin on the system to ask each, which costs more than the reading.
QImage readPictureFile(const QString& path);
// The same for the bytes of such a file built into the program, in format ("bmp").
QImage readPictureBytes(std::span<const unsigned char> bytes, const char* format);

// Whether pictures are shown from their twins drawn at twice the size, as
// they are on a screen with finer pixels than 96 dpi.
bool showsFinePictures();

// The picture at path, or, where a screen has finer pixels than 96 dpi, its
// twin drawn at twice the size (name@2x.ext) when there is one, marked so.
QImage loadPicture(const QString& path);

// The name of that twin.
QString twiceAsFinePath(const QString& path);

}  // namespace hatchlex
