#include "egg_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

#include "classic_font.h"
#include "description_memo.h"
#include "egg_file.h"
#include "file_access.h"
#include "genetics_file.h"
#include "indicator_style.h"
#include "messages.h"
#include "open_button.h"
#include "path_text.h"
#include "picture_box.h"
#include "radio_group.h"
#include "window_setup.h"

namespace hatchlex {
namespace {

template <typename Control>
Control* Place(Control* control, const char* name, QRect geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// Editable fields have the window colour, read-only ones the button face.
void ShowEditable(QWidget* field, bool editable)
{
    QPalette palette = field->palette();
    const QPalette standard = QApplication::palette(field);
    palette.setColor(QPalette::Base, editable ? standard.color(QPalette::Base) : standard.color(QPalette::Button));
    field->setPalette(palette);
}

bool NamesGeneticsFile(const QString& text)
{
    return text != kNoFile && IsGeneticsFile(ToPath(text)) == GeneticsCheck::Genetics;
}

// An open dialog wants an existing file; a save dialog asks before overwriting.
QFileDialog* MakeFileDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode, const QString& filter,
                            const QString& suffix)
{
    auto* dialog = new QFileDialog(parent, QString(), QString(), filter);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setDefaultSuffix(suffix);
    return dialog;
}

QStringList LocalFiles(const QMimeData* data)
{
    QStringList paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths << QDir::toNativeSeparators(url.toLocalFile());
    }
    return paths;
}

}  // namespace

TEggWindow::TEggWindow(Dialogs* dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ownDialogs_(dialogs ? nullptr : std::make_unique<QtDialogs>(this)),
      dialogs_(dialogs ? dialogs : ownDialogs_.get())
{
    setObjectName(QStringLiteral("EggWindow"));
    setWindowTitle(QStringLiteral("Ovarox"));
    setFont(ClassicFont());
    setFixedSize(243, 281);

    BuildPictureRow();
    BuildDescription();
    BuildGeneticsGroup();
    BuildButtons();
    SetTabOrder();
    FormCreate();
}

TEggWindow::~TEggWindow() = default;

void TEggWindow::BuildPictureRow()
{
    EggImageDisplay = Place(new PictureBox(this), "EggImageDisplay", {208, 0, 33, 41});
    EggImageDisplay->setAccessibleName(QStringLiteral("Egg picture"));
    connect(EggImageDisplay, &PictureBox::doubleClicked, this, Handler(&TEggWindow::EggImageDisplayDblClick));
}

void TEggWindow::BuildDescription()
{
    Panel1 = Place(new QFrame(this), "Panel1", {0, 48, 241, 113});
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    Description = Place(new DescriptionMemo(Panel1), "Description", {8, 16, 217, 89});
    Description->setReadOnly(true);
    ShowEditable(Description, false);
    Description->setAccessibleName(QStringLiteral("Egg Description"));

    DescriptIn = Place(new QCheckBox(QStringLiteral("Egg Description:"), this), "DescriptIn", {8, 40, 97, 17});
    DescriptIn->setStyle(IndicatorStyle());
    DescriptIn->setAutoFillBackground(true);  // covers the panel's edge it lies across
    connect(DescriptIn, &QCheckBox::toggled, this, Handler(&TEggWindow::DescriptInClick));
}

void TEggWindow::BuildGeneticsGroup()
{
    GroupBox2 = Place(new QGroupBox(QStringLiteral("Genetics Data"), this), "GroupBox2", {0, 168, 241, 81});
    Label3 = Place(new QLabel(QStringLiteral("Mother File:"), GroupBox2), "Label3", {18, 20, 55, 13});
    Label3->setAlignment(Qt::AlignRight | Qt::AlignTop);

    const QIcon glyph = OpenGlyph();
    MotherOpen = Place(MakeOpenButton(glyph, GroupBox2), "MotherOpen", {216, 16, 21, 21});
    MotherOpen->setToolTip(QStringLiteral("Open a mother genetics file"));
    FatherOpen = Place(MakeOpenButton(glyph, GroupBox2), "FatherOpen", {216, 48, 21, 21});
    FatherOpen->setToolTip(QStringLiteral("Open a father genetics file"));
    FatherOpen->setEnabled(false);

    MotherFile = Place(new QLineEdit(kNoFile, GroupBox2), "MotherFile", {80, 16, 129, 21});
    Label3->setBuddy(MotherFile);
    FatherWant = Place(new QCheckBox(QStringLiteral("Father file:"), GroupBox2), "FatherWant", {8, 50, 73, 17});
    FatherWant->setStyle(IndicatorStyle());
    FatherFile = Place(new QLineEdit(kNoFile, GroupBox2), "FatherFile", {80, 48, 129, 21});
    FatherFile->setReadOnly(true);
    ShowEditable(FatherFile, false);
    FatherFile->setAccessibleName(QStringLiteral("Father File"));

    // Drops anywhere, on the fields too, belong to the window.
    for (QWidget* target : {static_cast<QWidget*>(MotherFile), static_cast<QWidget*>(FatherFile),
                            static_cast<QWidget*>(Description), Description->viewport()})
        target->setAcceptDrops(false);

    connect(MotherOpen, &QToolButton::clicked, this, Handler(&TEggWindow::MotherOpenClick));
    connect(FatherOpen, &QToolButton::clicked, this, Handler(&TEggWindow::FatherOpenClick));
    connect(MotherFile, &QLineEdit::textChanged, this, Handler(&TEggWindow::MotherFileChange));
    connect(FatherFile, &QLineEdit::textChanged, this, Handler(&TEggWindow::MotherFileChange));
    connect(FatherWant, &QCheckBox::toggled, this, Handler(&TEggWindow::FatherWantClick));
}

void TEggWindow::BuildButtons()
{
    Gender = Place(new RadioGroup(QStringLiteral("Gender of creature"),
                                  {QStringLiteral("Random"), QStringLiteral("Male"), QStringLiteral("Female")}, 3, this),
                   "Gender", {0, 0, 190, 41});
    Gender->SetItemIndex(0);

    CompileButton = Place(new QPushButton(QStringLiteral("Make Egg"), this), "CompileButton", {168, 256, 75, 25});
    CompileButton->setEnabled(false);
    ExitButton = Place(new QPushButton(QStringLiteral("Abort"), this), "ExitButton", {88, 256, 75, 25});
    // Outside a dialog this only lets Enter press the button that has the focus.
    for (QPushButton* button : {CompileButton, ExitButton})
        button->setAutoDefault(true);

    EggSelector = Place(new UpDown(0, kEggPictureCount - 1, this), "EggSelector", {192, 4, 17, 33});
    EggSelector->setAccessibleName(QStringLiteral("Egg picture"));
    EggSelector->setAccessibleDescription(QStringLiteral("Up and Down choose the next or previous egg picture"));
    EggImageDisplay->lower();  // an image is drawn below the windowed controls

    connect(CompileButton, &QPushButton::clicked, this, Handler(&TEggWindow::CompileButtonClick));
    connect(ExitButton, &QPushButton::clicked, this, Handler(&TEggWindow::ExitButtonClick));
    connect(EggSelector, &UpDown::clicked, this, Handler(&TEggWindow::EggSelectorClick));
}

// Built on first use: a file dialog costs more to create than the rest of
// the window, and many runs never open one.
QFileDialog& TEggWindow::OpenGEN()
{
    if (!openGen_)
        openGen_ = MakeFileDialog(this, "OpenGEN", QFileDialog::AcceptOpen, QStringLiteral("Genetics Files (*.gen)"),
                                  QStringLiteral("gen"));
    return *openGen_;
}

QFileDialog& TEggWindow::SaveEgg()
{
    if (!saveEgg_)
        saveEgg_ = MakeFileDialog(this, "SaveEgg", QFileDialog::AcceptSave,
                                  QStringLiteral("Vivlings 2 Egg Files (*.egg)"), QStringLiteral("egg"));
    return *saveEgg_;
}

void TEggWindow::SetTabOrder()
{
    const QList<QWidget*> order = {Gender->Item(0), Gender->Item(1), Gender->Item(2), MotherFile, FatherFile,
                                   FatherWant, CompileButton, ExitButton, EggSelector, Description, DescriptIn};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TEggWindow::FormCreate()
{
    EggBitmaps = LoadEggPictures();
    EggImageDisplay->SetPicture(EggBitmaps[0]);
    setAcceptDrops(true);
}

void TEggWindow::FatherWantClick()
{
    const bool wanted = FatherWant->isChecked();
    ShowEditable(FatherFile, wanted);
    FatherFile->setReadOnly(!wanted);
    FatherOpen->setEnabled(wanted);
    if (!wanted)
        FatherFile->setText(kNoFile);
    ValidateInputs();
}

void TEggWindow::DescriptInClick()
{
    const bool wanted = DescriptIn->isChecked();
    Description->setReadOnly(!wanted);
    ShowEditable(Description, wanted);
    if (wanted)
        Description->setFocus();
}

void TEggWindow::MotherFileChange()
{
    ValidateInputs();
}

void TEggWindow::ValidateInputs()
{
    if (OpeningGen)
        return;
    const bool valid
        = NamesGeneticsFile(MotherFile->text()) && (!FatherWant->isChecked() || NamesGeneticsFile(FatherFile->text()));
    CompileButton->setEnabled(valid);
}

void TEggWindow::MotherOpenClick()
{
    OpenGenetics(MotherFile);
}

void TEggWindow::FatherOpenClick()
{
    OpenGenetics(FatherFile);
}

void TEggWindow::OpenGenetics(QLineEdit* field)
{
    const auto chosen = dialogs_->ChooseFile(OpenGEN());
    if (!chosen)
        return;
    OpeningGen = true;
    // The chosen file stays open, unshared, until its path is in the field.
    if (auto file = InputFile::Open(ToPath(*chosen))) {
        if (StartsWithGeneticsMagic(*file))
            field->setText(*chosen);
        else
            dialogs_->Show(NotGeneticsMessage());
    } else {
        dialogs_->Show(CannotHandleGenMessage());
    }
    OpeningGen = false;
    ValidateInputs();
}

void TEggWindow::CompileButtonClick()
{
    const auto output = dialogs_->ChooseFile(SaveEgg());
    if (!output)
        return;
    EggSettings settings{ToPath(*output), Gender->ItemIndex(), EggIndex, ToPath(MotherFile->text())};
    if (FatherWant->isChecked())
        settings.father = ToPath(FatherFile->text());
    if (DescriptIn->isChecked())
        settings.description = Description->toPlainText().toStdString();
    const auto outcome
        = WriteEggFile(settings, [this](EggOutcome failure) { dialogs_->Show(EggFailureMessage(failure)); });
    if (outcome == EggOutcome::Created && dialogs_->Show(QuitQuestion()) == QMessageBox::Yes)
        emit terminateRequested();
}

void TEggWindow::ExitButtonClick()
{
    emit terminateRequested();
}

void TEggWindow::EggSelectorClick(UpDown::Button button)
{
    EggIndex += button == UpDown::Button::Next ? 1 : -1;
    EggImageDisplay->SetPicture(EggBitmaps[static_cast<std::size_t>(EggIndex)]);
}

void TEggWindow::EggImageDisplayDblClick()
{
    ++DisplayClicks;
    if ((DisplayClicks == 5 || DisplayClicks == 6) && easterEggWindow_)
        easterEggWindow_->exec();
}

void TEggWindow::showEvent(QShowEvent* event)
{
    CentreOnScreen(*this);
    QWidget::showEvent(event);
}

void TEggWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TEggWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (!LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TEggWindow::dropEvent(QDropEvent* event)
{
    const QStringList paths = LocalFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    // Handled once the drop has returned, so the file manager is not held
    // while a warning is up.
    const QPoint point = event->position().toPoint();
    QMetaObject::invokeMethod(
        this, [this, paths, point] { RunHandler(*dialogs_, [&] { WMDropFiles(paths, point); }); },
        Qt::QueuedConnection);
}

void TEggWindow::WMDropFiles(const QStringList& paths, QPoint point)
{
    // Messages about the drop must come up over this window, not the file manager.
    activateWindow();
    raise();
    QCoreApplication::processEvents();

    QStringList accepted;
    for (const QString& path : paths) {
        const auto file = ToPath(path);
        if (!HasGeneticsExtension(file)) {
            dialogs_->Show(ExtensionWarning(path));
            continue;
        }
        switch (IsGeneticsFile(file)) {
        case GeneticsCheck::Genetics:
            accepted << path;
            break;
        case GeneticsCheck::NotGenetics:
            dialogs_->Show(ContentWarning(path));
            break;
        case GeneticsCheck::Unreadable:
            break;
        }
    }

    if (accepted.size() == 1) {
        const int top = GroupBox2->y() + MotherFile->y();
        const int bottom = GroupBox2->y() + FatherFile->y() + FatherFile->height();
        const int y = point.y();
        if (y < top || y > bottom)
            dialogs_->Show(VicinityWarning());
        else if (y > top + MotherFile->height() + 2)
            PlaceFather(accepted[0]);
        else
            MotherFile->setText(accepted[0]);
    } else if (accepted.size() >= 2) {
        if (accepted.size() > 2)
            dialogs_->Show(TooManyWarning(accepted[0], accepted[1]));
        MotherFile->setText(accepted[0]);
        PlaceFather(accepted[1]);
    }
}

void TEggWindow::PlaceFather(const QString& path)
{
    // Checking the box runs the Father rule; when it was already checked, run it here.
    if (FatherWant->isChecked())
        FatherWantClick();
    else
        FatherWant->setChecked(true);
    FatherFile->setText(path);
}

}  // namespace hatchlex
