/*
 * Draws an egg's picture at the largest whole-number enlargement that fits a square of the given
 * size, and writes it as a PNG for an egg file. An egg that cannot be read and a PNG that cannot
 * be written both come back as text.
 */
#include "ui/egg_thumbnail.h"

#include <algorithm>

#include "formats/egg_pictures.h"
#include "formats/egg_reader.h"
#include "ui/controls/path_text.h"
#include "ui/controls/fine_picture.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/picture_file.h"
#include "ui/egg_pictures.h"

namespace hatchlex {

QImage eggThumbnail(int eggPicture, int size)
{
    if (eggPicture < 0 || eggPicture >= kEggPictureCount)
        return {};
    const QString path = eggPicturePath(eggPicture);
    const QImage plain = readPictureFile(path);
    QImage best;
    // The finer drawing wins where both fill the same size.
    for (const QImage& picture : {readPictureFile(twiceAsFinePath(path)), plain}) {
        // With size 256, a 40 by 48 picture gets 256 / 48 = 5 and becomes 200 wide; an 80 by 96
        // drawing gets 2 and becomes 160 wide, so the plain one wins.
        const int factor = size / std::max(picture.width(), picture.height());
        // Factor 0 means the picture is larger than size: it is passed over, not shrunk.
        if (factor >= 1 && (best.isNull() || picture.width() * factor > best.width()))
            best = picture.scaled(picture.size() * factor, Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    return withTransparentGround(best.isNull() ? plain : best);  // where even the plain one does not fit
}

QString writeEggThumbnail(const QString& eggPath, int size, const QString& pngPath)
{
    try {
        const QImage thumbnail = eggThumbnail(ReadEggFile(toPath(eggPath)).eggPicture, size);
        if (thumbnail.isNull())
            return QStringLiteral("The egg's picture number names none of the egg pictures");
        if (!thumbnail.save(pngPath, "PNG"))
            return QStringLiteral("Unable to write \"%1\"").arg(pngPath);
        return {};
    } catch (const EggReadError& error) {
        return QString::fromStdString(error.what());
    }
}

}  // namespace hatchlex
