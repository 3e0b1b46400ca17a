/*
 * Builds a small fixed-size dialog with a framed picture, a greeting and one button that dismisses
 * it. The constructor lays everything out once, and showEvent centres the window whenever it is
 * shown. The controls are children of the dialog and are freed with it.
 */
#include "app/easter_egg_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/controls/classic_look.h"
#include "ui/files/picture_files.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/placement.h"

namespace hatchlex {

EasterEggWindow::EasterEggWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("easterEggWindow"));
    setWindowTitle(tr("Ovarox Easter Egg"));
    setFont(ClassicLook::instance().font());
    setFixedSize(210, 174);

    auto* picture = place(new PictureBox(this, PictureBox::Ground::Kept), "picture", {8, 8, 97, 129});
    picture->setPicture(loadPicture(QStringLiteral(":/pimmet.bmp")));

    // Shares the picture's rectangle and is created after it, so it stacks above and draws its
    // border over the picture's edges.
    auto* frame = place(new QFrame(this), "pictureFrame", {8, 8, 97, 129});
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);

    auto* greeting = place(new QLabel(tr("Hi! I'm the Vivlings Community Mommy. Hatch loads of eggs and win a prize!!! "
                                         "(Well, not really!)"),
                                      this),
                           "greeting", {120, 16, 81, 97});
    greeting->setWordWrap(true);
    greeting->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* goAway =
        place(new QPushButton(tr("::sigh:: Go _AWAY_ Pimmet!!!!!!"), this), "goAwayButton", {8, 144, 201, 25});
    goAway->setDefault(true);
    // Accepting hides the dialog without destroying it, so the same window can be shown again.
    connect(goAway, &QPushButton::clicked, this, &QDialog::accept);
}

void EasterEggWindow::showEvent(QShowEvent* event)
{
    // Goes first because QDialog's own handler positions a dialog that has not been moved yet.
    centreOnScreen(*this);
    QDialog::showEvent(event);
}

}  // namespace hatchlex
