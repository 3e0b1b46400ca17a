#pragma once

#include <QImage>
#include <QString>

namespace hatchlex {

// The picture at path, or, where a screen has finer pixels than 96 dpi, its
// twin drawn at twice the size (name@2x.ext) when there is one, marked so.
QImage loadPicture(const QString& path);

// The name of that twin.
QString twiceAsFinePath(const QString& path);

}  // namespace hatchlex
