#pragma once

#include <QImage>
#include <QString>

namespace hatchlex {

// The picture in a BMP or PNG file of ours, read as the format its name
// gives. Qt reads both itself; left to guess, it first loads every image
// plugin on the system to ask each, which costs more than the reading.
QImage readPictureFile(const QString& path);

}  // namespace hatchlex
