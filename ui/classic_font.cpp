/*
 * Registers the font file from the program's resources on the first call and keeps its family name
 * for later ones.
 */
#include "classic_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace hatchlex {

QFont ClassicFont()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ms_sans_serif.ttf"));
        // If loading fails the family list is empty, and the plain name is used instead.
        return QFontDatabase::applicationFontFamilies(id).value(0, QStringLiteral("MS Sans Serif"));
    }();
    QFont font(family);
    font.setPointSize(8);
    return font;
}

}  // namespace hatchlex
