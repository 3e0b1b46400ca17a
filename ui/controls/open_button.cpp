#include "ui/controls/open_button.h"

#include <QIcon>
#include <QPixmap>
#include <QToolButton>

#include "ui/controls/picture_box.h"

namespace hatchlex {

QIcon openGlyph()
{
    // One bitmap, two 16 x 16 looks side by side: normal, then disabled.
    const QImage glyph = withTransparentGround(QImage(QStringLiteral(":/open_glyph.bmp")));
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(glyph.copy(0, 0, 16, 16)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(glyph.copy(16, 0, 16, 16)), QIcon::Disabled);
    return icon;
}

QToolButton* makeOpenButton(const QIcon& glyph, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(glyph);
    button->setIconSize(QSize(16, 16));
    button->setAccessibleName(QStringLiteral("Open"));
    return button;
}

}  // namespace hatchlex
