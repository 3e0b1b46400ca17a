/*
 * Shows what one egg file holds in a dialog and unpacks its genetics into a folder the user picks.
 * The constructor builds the fields and starts a read on another thread; the result comes back to
 * the UI thread, where showContents fills the fields or tells the damage. The egg as shown is kept
 * in shown_, which goes along with each unpack and must be set before one can run. An unpack that
 * finds the file changed empties shown_ and goes back to the read.
 */
#include "ui/egg_viewer.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

#include "formats/ansi_text.h"
#include "formats/egg_picture_names.h"
#include "formats/egg_text.h"
#include "ui/controls/classic_look.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/value_field.h"
#include "ui/files/path_text.h"
#include "ui/format_words.h"
#include "ui/egg_picture_images.h"
#include "ui/error_report.h"
#include "ui/messages.h"
#include "ui/work_with_progress.h"

namespace hatchlex {
namespace {

QString genderText(int gender)
{
    switch (gender) {
        case 0: return EggViewer::tr("Random");
        case 1: return EggViewer::tr("Male");
        case 2: return EggViewer::tr("Female");
        // Other numbers are shown as stored: 7 gives "Unknown (7)".
        default: return EggViewer::tr("Unknown (%1)").arg(gender);
    }
}

// Index 2 is told as picture 3 of the count, since eggPictureDescription counts from one; an index
// of 20 is told as the bare number stored. The 17 and the 16 in that text are written out, so they
// must change along with kEggPictureCount.
QString pictureText(int picture)
{
    if (picture < kEggPictureCount)
        return eggPictureDescription(picture);
    return EggViewer::tr("None of the 17: the egg stores picture number %1, where they are stored as 0 to 16")
        .arg(picture);
}

QString descriptionText(const std::string& bytes)
{
    if (bytes.empty())
        return EggViewer::tr("None", "no description");
    // The egg breaks lines with CR LF; the field gets a bare LF, so "one\r\ntwo" shows as two
    // lines with no stray character.
    return QString::fromStdString(FromAnsi(bytes)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A caption that names its value to screen readers and takes Alt and its letter.
QLabel* captionFor(ValueField* value, const QString& text)
{
    auto* caption = new QLabel(text, value->parentWidget());
    caption->setBuddy(value);
    // At the top, the caption stays beside the first line when its field grows to several.
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return caption;
}

}  // namespace

// Without dialogs from the caller the viewer makes and owns its own; the caller's stay the
// caller's and must outlive the viewer. dialogs_ is set from ownDialogs_, so ownDialogs_ has to be
// declared before it.
EggViewer::EggViewer(const QString& eggPath, Dialogs* dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      eggPath_(eggPath),
      ownDialogs_(dialogs ? nullptr : std::make_unique<QtDialogs>(this)),
      dialogs_(dialogs ? dialogs : ownDialogs_.get()),
      courier_(this)
{
    setObjectName(QStringLiteral("eggViewer"));
    setWindowTitle(tr("%1 - Vivlings 2 egg").arg(QFileInfo(eggPath).fileName()));
    setFont(ClassicLook::instance().font());
    buildFields();
    // The result is delivered through the event loop, so showContents cannot run before the
    // constructor is done.
    read();
}

// With courier_ goes its receiver, so a read still running then ends without calling a viewer that
// is gone.
EggViewer::~EggViewer() = default;

void EggViewer::buildFields()
{
    picture_ = new PictureBox(this);
    picture_->setObjectName(QStringLiteral("picture"));
    picture_->setFixedSize(41, 49);
    picture_->setAccessibleName(tr("Egg picture"));
    pictureName_ = new ValueField("pictureName", 3, this);
    gender_ = new ValueField("gender", 1, this);
    description_ = new ValueField("description", 8, this);
    mother_ = new ValueField("mother", 3, this);
    father_ = new ValueField("father", 3, this);
    findings_ = new ValueField("findings", 8, this);
    // Stands until showContents puts the findings or the damage in its place.
    findings_->setValue(tr("Reading the egg…"));

    auto* fields = new QFormLayout;
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    fields->addRow(captionFor(pictureName_, tr("&Picture:")), pictureName_);
    fields->addRow(captionFor(gender_, tr("&Gender:")), gender_);
    fields->addRow(captionFor(description_, tr("&Description:")), description_);
    fields->addRow(captionFor(mother_, tr("&Mother:")), mother_);
    fields->addRow(captionFor(father_, tr("F&ather:")), father_);
    fields->addRow(captionFor(findings_, tr("&Condition:")), findings_);
    auto* top = new QHBoxLayout;
    top->addWidget(picture_, 0, Qt::AlignTop);
    top->addLayout(fields, 1);

    unpackButton_ = new QPushButton(tr("&Unpack…"), this);
    unpackButton_->setObjectName(QStringLiteral("unpackButton"));
    unpackButton_->setToolTip(tr("Write the egg's genetics files into a folder"));
    // Stays off until showContents has an egg to unpack.
    unpackButton_->setEnabled(false);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(unpackButton_);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addStretch();
    layout->addLayout(buttons);
    // The buttons close the tab order, as in a property sheet.
    const std::vector<QWidget*> order = {pictureName_, gender_,   description_,  mother_,
                                         father_,      findings_, unpackButton_, close};
    // setTabOrder links two widgets at a time, so the chain is made of neighbouring pairs,
    // starting from the second widget.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    close->setFocus();

    connect(unpackButton_, &QPushButton::clicked, this, [this] { runHandler(*dialogs_, [this] { unpack(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// However long the egg's texts, the viewer stays within the screen: its
// fields scroll past their most lines, and it is never wider than the screen.
void EggViewer::showEvent(QShowEvent* event)
{
    if (const QScreen* shown = screen()) {
        const QSize room = shown->availableGeometry().size();
        // The limit also keeps the user from enlarging the viewer past the screen. Width and
        // height are bounded apart: a hint of 500 by 1200 in a room of 1366 by 728 gives 500 by
        // 728.
        setMaximumSize(room);
        resize(sizeHint().boundedTo(room));
    }
    QDialog::showEvent(event);
}

// A slow or hung share must not freeze the program.
void EggViewer::read()
{
    // The work holds its own copy of the path and nothing of the viewer, which may be closed
    // before a slow read ends.
    courier_.offThread(
        [egg = toPath(eggPath_)]() -> std::variant<ShownEgg, EggDamage> {
            try {
                return ReadEggToShow(egg);
            } catch (const EggReadError& error) {
                // An exception that left the thread's function would end the program, so the
                // damage travels back as a value.
                return error.damage();
            }
        },
        [this](const std::variant<ShownEgg, EggDamage>& contents) { showContents(contents); });
}

void EggViewer::showContents(const std::variant<ShownEgg, EggDamage>& contents)
{
    reading_ = false;
    if (const auto* damage = std::get_if<EggDamage>(&contents)) {
        findings_->setValue(eggDamageText(*damage));
        // Returning here leaves shown_ empty and the button off, so a damaged egg cannot be
        // unpacked.
        return;
    }
    const EggContents& egg = std::get<ShownEgg>(contents).contents;
    // An index beyond the pictures has no image to load; the text alone tells of it.
    if (egg.eggPicture < kEggPictureCount)
        picture_->setPicture(loadEggPicture(egg.eggPicture));
    picture_->setAccessibleDescription(pictureText(egg.eggPicture));
    pictureName_->setValue(pictureText(egg.eggPicture));
    gender_->setValue(genderText(egg.gender));
    description_->setValue(descriptionText(egg.description));
    mother_->setValue(geneticsText(false, egg.motherName, egg.mother));
    // The father is optional and is read only when present.
    father_->setValue(egg.father ? geneticsText(true, egg.fatherName, *egg.father) : tr("None", "no father"));
    findings_->setValue(eggFindingsText(egg.warnings));
    shown_ = std::get<ShownEgg>(contents);
    unpackButton_->setEnabled(true);
}

// Made at the first unpack, starting in the egg's own folder, then kept for later ones; the viewer
// owns it as its parent.
QFileDialog& EggViewer::folderDialog()
{
    if (!folderDialog_) {
        folderDialog_ = makeFolderDialog(this, tr("Unpack the genetics into"), QFileInfo(eggPath_).absolutePath());
        folderDialog_->setObjectName(QStringLiteral("unpackFolderDialog"));
    }
    return *folderDialog_;
}

// Tries first without replacing. Only when the folder already holds an unpack, whole or cut short,
// does it ask, and a Yes runs the same unpack again with replace set.
void EggViewer::unpack()
{
    const auto folder = dialogs_->chooseFile(folderDialog());
    if (!folder)
        return;
    const QString shown = QDir::toNativeSeparators(*folder);
    const auto held = unpackInto(*folder, false);
    // Empty after a success as well as after a failure already told, so neither leads to the
    // question.
    if (held
        && dialogs_->show(*held == UnpackOutcome::CutShort ? replaceCutShortQuestion(shown)
                                                           : replaceGeneticsQuestion(shown))
               == QMessageBox::Yes)
        unpackInto(*folder, true);
}

// An egg replaced since it was shown is shown as it is now, and unpacked only then.
void EggViewer::showAgain()
{
    dialogs_->show(unpackFailedMessage(tr("The egg changed after it was shown; it is shown again as it is now.")));
    // The button and shown_ are both cleared before the new read, so nothing is unpacked against
    // the old contents; if that read fails, they stay so.
    unpackButton_->setEnabled(false);
    shown_.reset();
    reading_ = true;
    read();
}

// What the folder holds when, without replace, nothing was written.
std::optional<UnpackOutcome> EggViewer::unpackInto(const QString& folder, bool replace)
{
    const QString shown = QDir::toNativeSeparators(folder);
    const auto notice = [this](const FileNotice& noticed) {
        dialogs_->show(eggNoticeMessage(fileNoticeText(noticed)));
    };
    // Between showAgain and the end of the new read there is no egg to unpack.
    if (!shown_)
        return std::nullopt;
    try {
        const UnpackResult unpacked =
            unpackEggInBackground(*this, toPath(eggPath_), toPath(folder), replace, notice, *shown_);
        switch (unpacked.outcome) {
            case UnpackOutcome::AlreadyThere:
            // Handed back without a message, since unpack asks the user about these two.
            case UnpackOutcome::CutShort: return unpacked.outcome;
            case UnpackOutcome::Unpacked:
                dialogs_->show(unpackedMessage(shown, unpacked.egg.father.has_value()));
                break;
            case UnpackOutcome::Changed: showAgain(); break;
            case UnpackOutcome::UnderWay:
                dialogs_->show(
                    unpackFailedMessage(tr("Another unpack into the folder \"%1\" is under way.").arg(shown)));
                break;
            case UnpackOutcome::Cancelled: break;
        }
    } catch (const EggReadError& error) {
        // Unpacking reads the egg and writes files, and either can fail; both are told here, and
        // the empty result keeps unpack from offering to replace anything.
        dialogs_->show(unpackFailedMessage(eggDamageText(error.damage())));
    } catch (const EggWriteError& error) {
        dialogs_->show(unpackFailedMessage(writeFailureText(error.failure())));
    }
    return std::nullopt;
}

}  // namespace hatchlex
