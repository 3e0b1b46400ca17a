#pragma once

#include <optional>

#include <QFont>
#include <QObject>

class QStyle;
class QWidget;

namespace hatchlex {

// The look the windows are laid out for: the 8-point MS Sans Serif shipped
// with the program, so captions measure the same on every system, and check
// boxes and radio buttons with the classic 13-pixel mark and a small gap
// before the caption. One per application, owned by it.
//
// That font's glyphs are bitmaps drawn for 96 dpi, and fall apart at any other
// scale. On finer screens the windows use the outline Tahoma shipped beside
// it instead, at the size that gives captions the same width.
class ClassicLook : public QObject {
    Q_OBJECT
public:
    // The application's look, made on first use; needs the QApplication.
    static ClassicLook& instance();

    // The font for the screens of this run.
    QFont font() const;
    // The font for a screen of this many device pixels to a 96-dpi pixel.
    QFont fontFor(qreal devicePixelRatio) const;
    QStyle* indicatorStyle() const { return indicatorStyle_; }
    // The style's own group boxes, drawn without loading image plugins.
    QStyle* groupStyle() const { return groupStyle_; }

private:
    explicit ClassicLook(QObject* application);

    QFont bitmapFont_;
    // Loaded and measured only when a screen needs it: most runs never do.
    mutable std::optional<QFont> outlineFont_;
    QStyle* indicatorStyle_;
    QStyle* groupStyle_;
};

// Editable fields have the window colour, read-only ones the button face.
void setEditableColour(QWidget* field, bool editable);

}  // namespace hatchlex
