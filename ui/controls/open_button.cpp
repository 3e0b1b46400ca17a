/*
 * Builds a flat open-file button, its icon and the keys that press it. The icon from openGlyph is
 * passed in to makeOpenButton, so several buttons can share one reading of the bitmaps. openOnKeys
 * then links a finished button to its field, and its keys go through the button's own click.
 */
#include "ui/controls/open_button.h"

#include <utility>

#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QShortcut>
#include <QToolButton>

#include "ui/controls/picture_box.h"
#include "ui/files/picture_files.h"

namespace hatchlex {
namespace {

// Gives the free functions here a tr() with a translation context of its own.
struct OpenButton {
    Q_DECLARE_TR_FUNCTIONS(OpenButton)
};

}  // namespace

QIcon openGlyph()
{
    // One bitmap, two square looks side by side: normal, then disabled. The
    // icon holds it at 96 dpi and at twice that, and picks what the screen needs.
    QIcon icon;
    const QString path = QStringLiteral(":/open_glyph.bmp");
    for (const auto& [file, ratio] : {std::pair{path, 1}, std::pair{twiceAsFinePath(path), 2}}) {
        const QImage glyph = withTransparentGround(readPictureFile(file));
        // The height is the side of one look: a 32 by 16 bitmap is cut at x 0 and 16, its 64 by 32
        // twin at 0 and 32.
        const int side = glyph.height();
        for (const auto& [left, mode] : {std::pair{0, QIcon::Normal}, std::pair{side, QIcon::Disabled}}) {
            QPixmap look = QPixmap::fromImage(glyph.copy(left, 0, side, side));
            look.setDevicePixelRatio(ratio);
            icon.addPixmap(look, mode);
        }
    }
    return icon;
}

QToolButton* makeOpenButton(const QIcon& glyph, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(glyph);
    button->setIconSize(QSize(16, 16));
    button->setAccessibleName(OpenButton::tr("Open"));
    return button;
}

void openOnKeys(QWidget* field, QToolButton* button)
{
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_F4), QKeySequence(Qt::ALT | Qt::Key_Down)}) {
        auto* shortcut = new QShortcut(keys, field);
        // Fires only while the field itself has the focus, so fields sharing a window can each use
        // the same keys.
        shortcut->setContext(Qt::WidgetShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
    }
}

}  // namespace hatchlex
