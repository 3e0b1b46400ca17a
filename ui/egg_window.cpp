/*
 * Drives the main form: it builds fixed-position controls, keeps them consistent with one another
 * and gathers what they hold into the settings an egg is written from. The path fields are the
 * centre of it. Typing, an open command and a drop all end as a text in one of them, the text
 * change starts a check of that file, and the answer decides whether Make Egg is enabled. Setting
 * openingGeneticsFile_ suspends those checks while an open command holds the chosen file. Signals
 * from the controls reach their handlers through guarded(), so an error in one becomes a message.
 * The window does not end the program itself: it emits terminateRequested.
 */
#include "ui/egg_window.h"

#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

#include "formats/egg_file.h"
#include "formats/file_extension.h"
#include "formats/genetics_file.h"
#include "ui/work_with_progress.h"
#include "ui/controls/classic_look.h"
#include "ui/controls/description_memo.h"
#include "ui/controls/open_button.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/placement.h"
#include "ui/controls/radio_group.h"
#include "ui/files/path_text.h"
#include "ui/error_report.h"
#include "ui/format_words.h"
#include "ui/file_opening.h"
#include "ui/genetics_checks.h"
#include "ui/make_egg_readiness.h"
#include "ui/messages.h"

namespace hatchlex {
namespace {

// The first two values are the slots under which GeneticsChecks keeps its answers. The last one is
// their number, 2, and sizes the checker, so a new field goes before it.
enum FileField { kMotherField, kFatherField, kFileFieldCount };

// Qt on Windows probes the graphics card through Direct3D when it first makes
// a top-level window of the plain Window type (a fix for OpenGL windows on some
// two-card laptops). Nothing here draws with OpenGL, and the probe is a third
// of start-up under wine; the frame is a dialog's there all the same (fixed,
// caption only), so the main window is one.
#ifdef _WIN32
constexpr Qt::WindowType kMainWindowType = Qt::Dialog;
#else
constexpr Qt::WindowType kMainWindowType = Qt::Window;
#endif

}  // namespace

// The return type is deduced, so this definition has to stand above the constructor and the build
// methods that call it.
template <typename... Args>
auto EggWindow::guarded(void (EggWindow::*handler)(Args...))
{
    // Arguments are taken by value and passed on to the member function. A signal may carry more
    // than the handler takes: textChanged sends a text, yet checkMotherFile takes nothing and
    // reads the field itself.
    return [this, handler](Args... args) { runHandler(*dialogs_, [&] { (this->*handler)(args...); }); };
}

// Controls are created in the order that decides their stacking: a later
// control lies above an earlier one where they overlap.
EggWindow::EggWindow(Dialogs* dialogs, QWidget* parent)
    : QWidget(parent,
              kMainWindowType | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      ownDialogs_(dialogs ? nullptr : std::make_unique<QtDialogs>(this)),
      dialogs_(dialogs ? dialogs : ownDialogs_.get()),
      fileChecks_(new GeneticsChecks(kFileFieldCount, this)),
      opening_(new FileOpening(
          *this, *dialogs_, ownDialogs_ ? nullptr : dialogs_,
          {[this](const QString& path) { motherFile_->setText(path); },
           [this](const QString& path) { placeFather(path); }, [this](QPoint point) { return dropZoneAt(point); }}))
{
    // The initialisers rely on the order of the members in the class: ownDialogs_ comes before
    // dialogs_, which may point into it, and dialogs_ comes before opening_, which is given a
    // reference to it. The callbacks given to opening_ use controls that do not exist yet, so they
    // must not be called until the build methods below have run.
    setObjectName(QStringLiteral("eggWindow"));
    //: The main window's name: a name, not translated.
    setWindowTitle(tr("Ovarox"));
    setFont(ClassicLook::instance().font());
    setFixedSize(243, 281);
    // Qt sends drag and drop events only to widgets that accept drops, so without this the event
    // filter FileOpening installs on the window would see none.
    setAcceptDrops(true);

    // The order matters beyond stacking. buildGeneticsGroup turns off drops on the description
    // field, buildButtons lowers the egg picture, setTabOrder needs the controls of every group,
    // and validateInputs sets the state of Make Egg.
    buildPictureRow();
    buildDescription();
    buildGeneticsGroup();
    buildButtons();
    setTabOrder();
    validateInputs();
    // Closing the last viewer ends the program when only eggs were opened, because the main window
    // was never shown and leaves the user nothing else to close.
    connect(opening_, &FileOpening::lastViewerClosed, this, &EggWindow::terminateRequested);
}

EggWindow::~EggWindow() = default;

void EggWindow::buildPictureRow()
{
    eggPicture_ = place(new PictureBox(this), "eggPicture", {208, 0, 33, 41});
    eggPicture_->setAccessibleName(tr("Egg picture"));
    // Shows picture 0, the initial index, so that one is decoded during construction and the
    // others wait until they are stepped to.
    showEggPicture();
    connect(eggPicture_, &PictureBox::doubleClicked, this, guarded(&EggWindow::eggPictureDoubleClicked));
}

void EggWindow::buildDescription()
{
    descriptionPanel_ = place(new QFrame(this), "descriptionPanel", {0, 48, 241, 113});
    descriptionPanel_->setFrameStyle(QFrame::Box | QFrame::Sunken);

    description_ = place(new DescriptionMemo(descriptionPanel_), "description", {8, 16, 217, 89});
    // The box that allows editing starts unticked and toggled fires only on a change, so the
    // matching read-only state and colour are set by hand here. applyDescriptionChoice changes
    // both together afterwards.
    description_->setReadOnly(true);
    setEditableColour(description_, false);
    description_->setAccessibleName(tr("Egg Description"));

    // A child of the window, not of the panel, which would clip it: it spans y 40 to 57 while the
    // panel begins at 48. Being created after the panel keeps it on top.
    descriptionWanted_ = place(new QCheckBox(tr("Egg Description:"), this), "descriptionWanted", {8, 40, 97, 17});
    descriptionWanted_->setStyle(ClassicLook::instance().indicatorStyle());
    descriptionWanted_->setAutoFillBackground(true);  // covers the panel's edge it lies across
    endWithCaption(*descriptionWanted_, QStringLiteral("Egg Description:"));
    connect(descriptionWanted_, &QCheckBox::toggled, this, guarded(&EggWindow::applyDescriptionChoice));
}

void EggWindow::buildGeneticsGroup()
{
    geneticsGroup_ = place(new QGroupBox(tr("Genetics Data"), this), "geneticsGroup", {0, 168, 241, 81});
    geneticsGroup_->setStyle(ClassicLook::instance().groupStyle());
    motherLabel_ = place(new QLabel(tr("Mother File:"), geneticsGroup_), "motherLabel", {18, 20, 55, 13});
    motherLabel_->setAlignment(Qt::AlignRight | Qt::AlignTop);

    const QIcon glyph = openGlyph();
    openMotherButton_ = place(makeOpenButton(glyph, geneticsGroup_), "openMotherButton", {216, 16, 21, 21});
    openMotherButton_->setToolTip(tr("Open a mother genetics file (Ctrl+O, or F4 in the field)"));
    openMotherButton_->setAccessibleName(tr("Open mother file"));
    openFatherButton_ = place(makeOpenButton(glyph, geneticsGroup_), "openFatherButton", {216, 48, 21, 21});
    openFatherButton_->setToolTip(tr("Open a father genetics file (F4 in the field)"));
    openFatherButton_->setAccessibleName(tr("Open father file"));
    // Together with the read-only father field below, this matches the unticked box.
    // applyFatherChoice lifts both when the box is ticked.
    openFatherButton_->setEnabled(false);

    // Both fields get their placeholder text before textChanged is connected, so building the
    // window starts no file check.
    motherFile_ = place(new QLineEdit(noFileText(), geneticsGroup_), "motherFile", {80, 16, 129, 21});
    motherLabel_->setBuddy(motherFile_);
    fatherWanted_ = place(new QCheckBox(tr("Father file:"), geneticsGroup_), "fatherWanted", {8, 50, 73, 17});
    fatherWanted_->setStyle(ClassicLook::instance().indicatorStyle());
    fatherFile_ = place(new QLineEdit(noFileText(), geneticsGroup_), "fatherFile", {80, 48, 129, 21});
    fatherFile_->setReadOnly(true);
    setEditableColour(fatherFile_, false);
    // Named by the check box before it, as the mother's field is by its label.
    fatherFile_->setAccessibleName(fatherWanted_->text().remove(QLatin1Char('&')));

    // Drops anywhere, on the fields too, belong to the window.
    for (QWidget* target : {static_cast<QWidget*>(motherFile_), static_cast<QWidget*>(fatherFile_),
                            static_cast<QWidget*>(description_), description_->viewport()})
        target->setAcceptDrops(false);

    connect(openMotherButton_, &QToolButton::clicked, this, guarded(&EggWindow::openMother));
    connect(openFatherButton_, &QToolButton::clicked, this, guarded(&EggWindow::openFather));
    openOnKeys(motherFile_, openMotherButton_);
    openOnKeys(fatherFile_, openFatherButton_);
    // The shortcut clicks the button instead of calling openMother, so it takes the same guarded
    // path as the mouse.
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, openMotherButton_, &QToolButton::click);
    // textChanged, unlike textEdited, also fires when the program sets the text, so paths from the
    // dialog, a drop or the command line are noticed like typed ones.
    connect(motherFile_, &QLineEdit::textChanged, this, guarded(&EggWindow::checkMotherFile));
    connect(fatherFile_, &QLineEdit::textChanged, this, guarded(&EggWindow::checkFatherFile));
    // Answers come after check() has returned, so Make Egg is judged again whenever one arrives,
    // not only when a text changes.
    connect(fileChecks_, &GeneticsChecks::answered, this, guarded(&EggWindow::validateInputs));
    connect(fatherWanted_, &QCheckBox::toggled, this, guarded(&EggWindow::applyFatherChoice));
}

void EggWindow::buildButtons()
{
    // makeEgg passes the chosen index on to EggSettings unchanged, so reordering these captions
    // would change what each choice writes.
    gender_ = place(new RadioGroup(tr("Gender of creature"), {tr("Random"), tr("Male"), tr("Female")}, 3, this),
                    "gender", {0, 0, 190, 41});
    gender_->setItemIndex(0);

    makeEggButton_ = place(new QPushButton(tr("Make Egg"), this), "makeEggButton", {168, 256, 75, 25});
    abortButton_ = place(new QPushButton(tr("Abort"), this), "abortButton", {88, 256, 75, 25});
    // Outside a dialog this only lets Enter press the button that has the focus.
    for (QPushButton* button : {makeEggButton_, abortButton_})
        button->setAutoDefault(true);

    // The range equals the valid indexes of eggPictures_, from 0 to kEggPictureCount - 1.
    // eggPictureIndex_ starts at 0 as well and has to move in step with this control.
    eggSelector_ = place(new UpDown(0, kEggPictureCount - 1, this), "eggSelector", {192, 4, 17, 33});
    eggSelector_->setAccessibleName(tr("Egg picture"));
    eggSelector_->setAccessibleDescription(tr("Up and Down choose the next or previous egg picture"));
    QStringList pictureNames;
    for (int i = 0; i < kEggPictureCount; ++i)
        pictureNames << eggPictureDescription(i);
    eggSelector_->setPositionNames(pictureNames);
    eggPicture_->lower();  // an image is drawn below the windowed controls

    connect(makeEggButton_, &QPushButton::clicked, this, guarded(&EggWindow::makeEgg));
    connect(abortButton_, &QPushButton::clicked, this, guarded(&EggWindow::abort));
    connect(eggSelector_, &UpDown::clicked, this, guarded(&EggWindow::stepEggPicture));
}

void EggWindow::setTabOrder()
{
    // The list is the tab sequence itself and differs from the order of creation: the father field
    // comes before its check box, for example.
    const QList<QWidget*> order = {gender_->item(0), gender_->item(1), gender_->item(2),  motherFile_,
                                   fatherFile_,      fatherWanted_,    makeEggButton_,    abortButton_,
                                   eggSelector_,     description_,     descriptionWanted_};
    // Qt links two widgets per call, so the chain is made of neighbouring pairs, in sequence. The
    // qualified name is needed because this method hides the static one of the same name.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    order.front()->setFocus();  // the window opens on its first tab stop
}

// A file dialog costs more to create than the rest of the window, and many
// runs never open one.
QFileDialog& EggWindow::openDialog()
{
    if (!openDialog_)
        openDialog_ = makeOpenGeneticsDialog(this);
    // Done on every call, not only the first, because lastGenetics_ may have changed since the
    // dialog was built.
    startDialogAt(*openDialog_, lastGenetics_, QString());
    return *openDialog_;
}

QFileDialog& EggWindow::saveDialog()
{
    if (!saveDialog_)
        saveDialog_ = makeSaveEggDialog(this);
    // The first egg is offered its mother's name, beside her.
    const QString mother = motherFile_->text();
    // The suggestion is worked out afresh each time from the mother field. A mother at /a/mum.gen
    // gives folder /a joined with the name EggNameFor makes; the placeholder text gives an empty
    // suggestion, as it is no path.
    startDialogAt(*saveDialog_, lastEgg_,
                  mother == noFileText()
                      ? QString()
                      : QFileInfo(mother).absoluteDir().filePath(fromPath(EggNameFor(toPath(mother)))));
    return *saveDialog_;
}

// Unticking puts the placeholder back, so a path typed earlier is not restored by ticking again.
void EggWindow::applyFatherChoice()
{
    const bool wanted = fatherWanted_->isChecked();
    setEditableColour(fatherFile_, wanted);
    fatherFile_->setReadOnly(!wanted);
    openFatherButton_->setEnabled(wanted);
    if (!wanted)
        fatherFile_->setText(noFileText());
    // Needed even when the text stays as it was: ticking the box makes the father's answer count,
    // and unticking removes it from the decision.
    validateInputs();
}

// Unticking leaves the text in place. makeEgg looks at the box, not at the text, so a description
// left behind is not written.
void EggWindow::applyDescriptionChoice()
{
    const bool wanted = descriptionWanted_->isChecked();
    description_->setReadOnly(!wanted);
    setEditableColour(description_, wanted);
    if (wanted)
        description_->setFocus();
}

bool EggWindow::isCheckingFiles() const
{
    // Covers both stages a path can be waiting in: given files still being read, before any field
    // has changed, and a field's text whose check is still out.
    return fileChecks_->isPending() || opening_->isBusy();
}

void EggWindow::checkMotherFile()
{
    // While an open command holds the file unshared, a check of the same path could fail merely
    // because of that. openGeneticsInto runs the check itself once the file is released.
    if (openingGeneticsFile_)
        return;
    fileChecks_->check(kMotherField, motherFile_->text());
    validateInputs();
}

void EggWindow::checkFatherFile()
{
    if (openingGeneticsFile_)
        return;
    fileChecks_->check(kFatherField, fatherFile_->text());
    validateInputs();
}

// Make Egg waits for the answers about the texts the fields hold now.
void EggWindow::validateInputs()
{
    if (openingGeneticsFile_)
        return;
    // With the box unticked the father is passed as nullopt rather than as an answer, so a missing
    // father does not hold the button back.
    const QString waitingFor =
        whyMakeEggWaits(fileChecks_->answer(kMotherField),
                        fatherWanted_->isChecked() ? std::optional(fileChecks_->answer(kFatherField)) : std::nullopt);
    // An empty reason means ready. Otherwise the same text that disables the button also explains
    // it, as tooltip and to screen readers.
    makeEggButton_->setEnabled(waitingFor.isEmpty());
    makeEggButton_->setToolTip(waitingFor);
    makeEggButton_->setAccessibleDescription(waitingFor);
}

void EggWindow::openMother()
{
    openGeneticsInto(motherFile_);
}

void EggWindow::openFather()
{
    openGeneticsInto(fatherFile_);
}

// The field changes only if the file passes the check or is merely too large. On cancel, an
// unreadable file or one that is not genetics, it keeps its earlier text.
void EggWindow::openGeneticsInto(QLineEdit* field)
{
    const auto chosen = dialogs_->chooseFile(openDialog());
    if (!chosen)
        return;
    // Stored before the file is judged, so the next dialog starts there even if this choice is
    // refused.
    lastGenetics_ = *chosen;
    if (nameIsNotText(*chosen)) {
        dialogs_->show(nameNotTextWarning(QDir::toNativeSeparators(*chosen)));
        return;
    }
    // Raised before the field is filled, so that the textChanged this causes does not start a
    // check while the file is still held.
    openingGeneticsFile_ = true;
    const QString shown = QDir::toNativeSeparators(*chosen);
    std::error_code why;
    // The chosen file stays open, unshared, until its path is in the field.
    CheckGeneticsFileWhileHeld(toPath(*chosen), why, [&](GeneticsCheck check) {
        switch (check) {
            // Too large, it is still genetics: the field says it is too large.
            case GeneticsCheck::Genetics:
            case GeneticsCheck::TooLarge: field->setText(shown); break;
            case GeneticsCheck::NotGenetics: dialogs_->show(notGeneticsMessage(shown)); break;
            case GeneticsCheck::Unreadable: dialogs_->show(cannotHandleGeneticsMessage(shown, why)); break;
        }
    });
    openingGeneticsFile_ = false;
    // Both fields are checked again, whichever was filled: a message shown above runs an event
    // loop, and validateInputs ignored any answer that came in while the flag was up. The flag
    // must be down first, or these calls would return at once.
    checkMotherFile();
    checkFatherFile();
}

// Cancelling the save dialog leaves everything as it was. Otherwise the settings are collected
// from the controls in one go, before the writing starts.
void EggWindow::makeEgg()
{
    const auto output = dialogs_->chooseFile(saveDialog());
    if (!output)
        return;
    lastEgg_ = *output;
    EggSettings settings{toPath(*output), gender_->itemIndex(), eggPictureIndex_, toPath(motherFile_->text())};
    // The father and the description are filled in only when their boxes are ticked. Unset, they
    // stay at the defaults of EggSettings, so the father field's placeholder never passes for a
    // path.
    if (fatherWanted_->isChecked())
        settings.father = toPath(fatherFile_->text());
    if (descriptionWanted_->isChecked())
        settings.description = description_->toPlainText().toStdString();
    // The failure callback holds references to locals of this method, so it may be called only
    // until writeEggInBackground returns.
    const auto outcome = writeEggInBackground(
        *this, settings,
        [&](EggOutcome failure, const std::error_code& reason) {
            // Names the file the failure is about: a parent that could not be opened, or for every
            // other outcome the egg being written.
            const QString file = failure == EggOutcome::CannotOpenMother   ? motherFile_->text()
                                 : failure == EggOutcome::CannotOpenFather ? fatherFile_->text()
                                                                           : QDir::toNativeSeparators(*output);
            if (const auto message = eggFailureMessage(failure, file, reason))
                dialogs_->show(*message);
        },
        [this](const FileNotice& notice) { dialogs_->show(eggNoticeMessage(fileNoticeText(notice))); });
    // The question is asked only after an egg was created; the && skips it for every other
    // outcome.
    if (outcome == EggOutcome::Created && dialogs_->show(quitQuestion()) == QMessageBox::Yes)
        emit terminateRequested();
}

void EggWindow::abort()
{
    emit terminateRequested();
}

void EggWindow::stepEggPicture(UpDown::Button button)
{
    // From index 3, Next gives 4 and the other button 2. Nothing is clamped here, so the control's
    // range is what bounds the index.
    eggPictureIndex_ += button == UpDown::Button::Next ? 1 : -1;
    showEggPicture();
}

void EggWindow::showEggPicture()
{
    // Picture and spoken description are set together, so a screen reader hears about the egg that
    // is on view.
    eggPicture_->setPicture(eggPicture(eggPictureIndex_));
    eggPicture_->setAccessibleDescription(eggPictureDescription(eggPictureIndex_));
}

// Each picture is decoded when it is first shown.
const QImage& EggWindow::eggPicture(int index)
{
    // The index must lie within the array, as operator[] does not check it. The returned reference
    // points into the window's own cache and stays valid as long as the window does.
    QImage& picture = eggPictures_[static_cast<std::size_t>(index)];
    // A null image marks a picture not loaded yet, so a load that returned a null image would be
    // tried again at the next showing.
    if (picture.isNull())
        picture = loadEggPicture(index);
    return picture;
}

void EggWindow::eggPictureDoubleClicked()
{
    // Counted before the dialog runs and whether or not a window was set. The fifth and sixth
    // double-clicks open it; from the seventh on nothing happens.
    ++eggPictureDoubleClicks_;
    if ((eggPictureDoubleClicks_ == 5 || eggPictureDoubleClicks_ == 6) && easterEggWindow_)
        easterEggWindow_()->exec();
}

void EggWindow::showEvent(QShowEvent* event)
{
    // Runs on every show event, so a window that was hidden and is shown again returns to the
    // centre.
    centreOnScreen(*this);
    QWidget::showEvent(event);
}

void EggWindow::openFiles(const QStringList& paths)
{
    QStringList absolute;
    // Relative names are resolved against the current folder now, before the reading starts:
    // mum.gen given in /home/a becomes /home/a/mum.gen.
    for (const QString& path : paths)
        absolute << QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    opening_->open(absolute);
}

// The mother's zone reaches two pixels below her field, into the gap between
// the fields; the rest of the gap belongs to the father.
DropZone EggWindow::dropZoneAt(QPoint point) const
{
    // The fields' positions are relative to the group, so its own y is added. With the layout
    // above, top is 168 + 16 = 184 and bottom 168 + 48 + 21 = 237. The mother takes y 184 to 207,
    // the father 208 to 237, and anything outside is Neither. The x coordinate plays no part.
    const int top = geneticsGroup_->y() + motherFile_->y();
    const int bottom = geneticsGroup_->y() + fatherFile_->y() + fatherFile_->height();
    if (point.y() < top || point.y() > bottom)
        return DropZone::Neither;
    return point.y() > top + motherFile_->height() + 2 ? DropZone::Father : DropZone::Mother;
}

void EggWindow::placeFather(const QString& path)
{
    // Checking the box runs the Father rule; when it was already checked, run it here.
    if (fatherWanted_->isChecked())
        applyFatherChoice();
    else
        fatherWanted_->setChecked(true);
    // Set after the box is ticked, so the father already counts when the text change starts its
    // check and Make Egg waits for the answer.
    fatherFile_->setText(path);
}

}  // namespace hatchlex
