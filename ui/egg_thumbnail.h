#pragma once

#include <QImage>
#include <QString>

namespace hatchlex {

// An egg as file managers show it: its egg picture, ground transparent,
// enlarged by whole factors only, so the pixel art stays crisp, to the
// largest size whose longer side is at most size (at least the picture
// itself). Null for an index that names no picture.
QImage eggThumbnail(int eggPicture, int size);

// Draws the egg at eggPath as a PNG at pngPath; empty when done, else why not.
QString writeEggThumbnail(const QString& eggPath, int size, const QString& pngPath);

}  // namespace hatchlex
