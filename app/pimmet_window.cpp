/*
 * Sets up a fixed-size dialog whose controls sit at absolute positions, and closes it through
 * Button1Click(). The controls are children of the window, so the public pointers to them stay
 * valid only while it lives. Placement on the screen is left to showEvent().
 */
#include "pimmet_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "classic_font.h"
#include "picture_box.h"
#include "window_setup.h"

namespace hatchlex {

// CustomizeWindowHint drops the default window decorations, leaving the title and close button
// named beside it.
TPimmetWindow::TPimmetWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("PimmetWindow"));
    setWindowTitle(QStringLiteral("Ovarox Easter Egg"));
    setFont(ClassicFont());
    // No layout adjusts the controls, so they must fit by hand: Button1 ends at 8 + 201 = 209
    // across and 144 + 25 = 169 down.
    setFixedSize(210, 174);

    Image1 = new PictureBox(this, PictureBox::Ground::Kept);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 97, 129);
    Image1->SetPicture(QImage(QStringLiteral(":/pimmet.bmp")));

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(8, 8, 97, 129);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    Label1 = new QLabel(QStringLiteral("Hi! I'm the Vivlings Community Mommy. Hatch loads of eggs and win a prize!!! "
                                       "(Well, not really!)"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(120, 16, 81, 97);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Button1 = new QPushButton(QStringLiteral("::sigh:: Go _AWAY_ Pimmet!!!!!!"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(8, 144, 201, 25);
    // Enter presses this button, which closes the window.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TPimmetWindow::Button1Click);
}

void TPimmetWindow::Button1Click()
{
    accept();
}

void TPimmetWindow::showEvent(QShowEvent* event)
{
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

}  // namespace hatchlex
