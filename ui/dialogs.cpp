#include "ui/dialogs.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTreeView>

#ifdef _WIN32
#include <windows.h>
#endif

#include "ui/messages.h"
#include "ui/window_activation.h"

namespace hatchlex {

// Names our own file types in the file dialogs, where the system's file-type
// database knows .gen as something else entirely.
class FileTypeNames final : public QFileIconProvider {
    Q_DECLARE_TR_FUNCTIONS(FileTypeNames)

public:
    QString type(const QFileInfo& info) const override;

    // The one the file dialogs share; it lives as long as the program.
    static FileTypeNames* shared();

    // Makes the dialog's Type column wide enough for our names.
    static void widenTypeColumn(QFileDialog& dialog);
};

// A save dialog that, as the platforms' own do, refuses a name in a folder
// that does not exist, instead of letting the save fail afterwards.
class SaveFileDialog final : public QFileDialog {
    Q_OBJECT
public:
    SaveFileDialog(QWidget* parent, const QString& filter);

protected:
    void accept() override;
};

// A folder dialog that takes the folder its name box shows. Qt's own dialog
// (in directory mode) selects each folder a typed path names on the way;
// while the dialog is not the active window (its name box's completer takes
// that away for a moment), it keeps the earlier ones selected too, writes
// them all into the name box over what is being typed, and returns the
// first: the path's parent, often the folder shown, in place of the one
// typed. No Q_OBJECT: Qt then still uses a platform's own dialog where
// there is one.
class FolderDialog final : public QFileDialog {
    Q_DECLARE_TR_FUNCTIONS(FolderDialog)

public:
    FolderDialog(QWidget* parent, const QString& caption, const QString& folder);

protected:
    void accept() override;

private:
    QLineEdit* name_;
    QAbstractItemView* list_;
};

namespace {

constexpr int kTypeColumn = 2;

struct FileDialogs {
    Q_DECLARE_TR_FUNCTIONS(FileDialogs)
};

QFileDialog* nameFileDialog(QFileDialog* dialog, const char* name, const QString& suffix)
{
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setDefaultSuffix(suffix);
    dialog->setIconProvider(FileTypeNames::shared());
    FileTypeNames::widenTypeColumn(*dialog);
    return dialog;
}

#ifdef _WIN32
// Wine's own file dialog shows the name it is given without selecting it, so
// a name typed then would be put before it ("egg2egg1.egg"). While one is up,
// the first edit box to take the focus, its name box, has its text selected,
// as Windows' own dialog has it.
class NameSelectedOnFocus {
public:
    explicit NameSelectedOnFocus(const QFileDialog& dialog)
    {
        static const bool underWine = ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
        const bool native = QGuiApplication::platformName() == QLatin1String("windows")
                            && !dialog.testOption(QFileDialog::DontUseNativeDialog);
        if (underWine && native) {
            selected_ = false;
            hook_ = ::SetWindowsHookExW(WH_CBT, &NameSelectedOnFocus::onEvent, nullptr, ::GetCurrentThreadId());
        }
    }
    ~NameSelectedOnFocus()
    {
        if (hook_)
            ::UnhookWindowsHookEx(hook_);
    }
    NameSelectedOnFocus(const NameSelectedOnFocus&) = delete;
    NameSelectedOnFocus& operator=(const NameSelectedOnFocus&) = delete;

private:
    static LRESULT CALLBACK onEvent(int code, WPARAM wParam, LPARAM lParam)
    {
        wchar_t kind[8] = {};
        const auto focused = reinterpret_cast<HWND>(wParam);
        if (code == HCBT_SETFOCUS && !selected_ && ::GetClassNameW(focused, kind, 8) > 0
            && ::lstrcmpiW(kind, L"Edit") == 0) {
            selected_ = true;
            // Posted: it comes after the dialog has set the text up, and before any key typed.
            ::PostMessageW(focused, EM_SETSEL, 0, -1);
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    HHOOK hook_ = nullptr;
    static inline bool selected_ = false;
};
#else
struct NameSelectedOnFocus {
    explicit NameSelectedOnFocus(const QFileDialog&) {}
};
#endif

}  // namespace

std::optional<QString> QtDialogs::chooseFile(QFileDialog& dialog)
{
    const NameSelectedOnFocus selecting(dialog);
    const int result = dialog.exec();
    // A Return that accepts the dialog while the name's completer is up
    // leaves the completer's popup open, unseen, to swallow the next click.
    for (auto* completer : dialog.findChildren<QCompleter*>())
        completer->popup()->hide();
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QMessageBox::StandardButton QtDialogs::show(const Message& message)
{
    QString text = message.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // With no window of ours up to sit on, the message is centred on the
    // screen, over whatever program is in front.
    const bool alone = !owner_ || !owner_->isVisible();
    QMessageBox box(message.icon, message.caption, text, message.buttons, alone ? nullptr : owner_);
    if (alone)
        QTimer::singleShot(0, &box, [&box] { activateOverOtherPrograms(&box); });
    // File names are shown as they are: a name like "<h1>" is no markup.
    box.setTextFormat(Qt::PlainText);
    box.setDetailedText(message.details);
    if (message.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(message.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString FileTypeNames::type(const QFileInfo& info) const
{
    if (info.isFile()) {
        const QString suffix = info.suffix();
        if (suffix.compare(QLatin1String("gen"), Qt::CaseInsensitive) == 0)
            return tr("Vivlings 2 genetics file");
        if (suffix.compare(QLatin1String("egg"), Qt::CaseInsensitive) == 0)
            return tr("Vivlings 2 egg");
    }
    return QFileIconProvider::type(info);
}

void FileTypeNames::widenTypeColumn(QFileDialog& dialog)
{
    // Only Qt's own dialog has the list; a platform's dialog names types itself.
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const QFontMetrics metrics = list->fontMetrics();
        const int wanted = std::max(metrics.horizontalAdvance(tr("Vivlings 2 genetics file")),
                                    metrics.horizontalAdvance(tr("Vivlings 2 egg")))
                           + 2 * metrics.height();
        list->header()->resizeSection(kTypeColumn, std::max(list->header()->sectionSize(kTypeColumn), wanted));
    }
}

FileTypeNames* FileTypeNames::shared()
{
    // Never deleted: a dialog may ask it until the very end.
    static auto* const names = new FileTypeNames;
    return names;
}

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& filter)
    : QFileDialog(parent, QString(), QString(), filter)
{
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
}

void SaveFileDialog::accept()
{
    const QStringList files = selectedFiles();
    const QFileInfo folder(files.isEmpty() ? QString() : QFileInfo(files.constFirst()).absolutePath());
    if (!files.isEmpty() && !folder.isDir()) {
        // Part of the dialog, as its own overwrite question is.
        QMessageBox::warning(this, windowTitle(),
                             missingFolderText(QDir::toNativeSeparators(folder.absoluteFilePath())));
        return;
    }
    QFileDialog::accept();
}

FolderDialog::FolderDialog(QWidget* parent, const QString& caption, const QString& folder)
    : QFileDialog(parent, caption, folder),
      name_(findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))),
      list_(findChild<QAbstractItemView*>(QStringLiteral("listView")))
{
    setFileMode(QFileDialog::Directory);
    setOption(QFileDialog::ShowDirsOnly);
    if (!name_ || !list_)
        return;
    // While Qt handles the player's typing (textEdited comes before
    // textChanged, whose handlers select), the selections it makes never
    // write over the name box.
    connect(name_, &QLineEdit::textEdited, this, [this] { list_->selectionModel()->blockSignals(true); });
    connect(name_, &QLineEdit::textChanged, this, [this] { list_->selectionModel()->blockSignals(false); });
}

void FolderDialog::accept()
{
    if (name_ && list_ && !name_->text().isEmpty()) {
        // The name box decides, never a folder left selected on the way.
        list_->selectionModel()->clearSelection();
        if (selectedFiles().size() != 1) {
            QMessageBox::warning(this, windowTitle(),
                                 tr("Choose one folder: \"%1\" names more than one.").arg(name_->text()));
            return;
        }
    }
    QFileDialog::accept();
}

QFileDialog* makeFolderDialog(QWidget* parent, const QString& caption, const QString& folder)
{
    return new FolderDialog(parent, caption, folder);
}

QFileDialog* makeOpenGeneticsDialog(QWidget* parent)
{
    auto* dialog = new QFileDialog(parent, QString(), QString(), FileDialogs::tr("Genetics Files (*.gen)"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return nameFileDialog(dialog, "openGeneticsDialog", QStringLiteral("gen"));
}

QFileDialog* makeSaveEggDialog(QWidget* parent)
{
    auto* dialog = new SaveFileDialog(parent, FileDialogs::tr("Vivlings 2 Egg Files (*.egg)"));
    dialog->setWindowTitle(FileDialogs::tr("Save Egg As"));
    return nameFileDialog(dialog, "saveEggDialog", QStringLiteral("egg"));
}

void startDialogAt(QFileDialog& dialog, const QString& lastChoice, const QString& firstChoice)
{
    const QFileInfo start(lastChoice.isEmpty() ? firstChoice : lastChoice);
    if (start.filePath().isEmpty())
        return;
    dialog.setDirectory(start.absolutePath());
    // A name alone: a path left in the name box would send a name typed after
    // it to that path's folder, whatever folder the dialog shows.
    dialog.selectFile(start.fileName());
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->selectAll();
}

}  // namespace hatchlex

#include "dialogs.moc"
