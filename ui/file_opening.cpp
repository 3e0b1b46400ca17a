#include "ui/file_opening.h"

#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "formats/egg_reader.h"
#include "ui/files/path_text.h"
#include "ui/egg_viewer.h"
#include "ui/error_report.h"
#include "ui/messages.h"
#include "ui/window_activation.h"

namespace hatchlex {
namespace {

// Names that cannot be used are told of without looking at the disk.
bool mayBeGenetics(const QString& path)
{
    return !nameIsNotText(path) && HasGeneticsExtension(toPath(path));
}

// Files given to the program that take longer than this to read bring the
// window up meanwhile.
constexpr int kWindowAfterMs = 1000;

}  // namespace

FileOpening::FileOpening(QWidget& window, Dialogs& dialogs, Dialogs* viewerDialogs, Fields fields)
    : QObject(&window),
      window_(window),
      dialogs_(dialogs),
      viewerDialogs_(viewerDialogs),
      fields_(std::move(fields)),
      courier_(this)
{
    window_.installEventFilter(this);
}

FileOpening::~FileOpening()
{
    for (const QPointer<QWidget>& viewer : viewersAlone_) {
        if (viewer) {
            viewer->disconnect(this);
            delete viewer;
        }
    }
}

QStringList FileOpening::localFiles(const QMimeData* data)
{
    QStringList paths;
    for (const QUrl& url : data ? data->urls() : QList<QUrl>()) {
        if (url.isLocalFile())
            paths << QDir::toNativeSeparators(url.toLocalFile());
    }
    return paths;
}

bool FileOpening::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_)
        return false;
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!localFiles(drag->mimeData()).isEmpty())
                drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList paths = localFiles(drop->mimeData());
            if (!paths.isEmpty()) {
                drop->acceptProposedAction();
                const QPoint point = drop->position().toPoint();
                QMetaObject::invokeMethod(
                    this, [this, paths, point] { runHandler(dialogs_, [&] { this->drop(paths, point); }); },
                    Qt::QueuedConnection);
            }
            return true;
        }
        default: return false;
    }
}

void FileOpening::drop(const QStringList& paths, QPoint point)
{
    bringWindowForward();
    std::vector<std::filesystem::path> files;
    for (const QString& path : paths) {
        if (mayBeGenetics(path))
            files.push_back(toPath(path));
    }
    ++busy_;
    courier_.offThread(
        [files = std::move(files)] {
            std::vector<GeneticsCheck> checks;
            for (const auto& file : files)
                checks.push_back(IsGeneticsFile(file));
            return checks;
        },
        [this, paths, point](const std::vector<GeneticsCheck>& checks) {
            --busy_;
            runHandler(dialogs_, [&] { dropChecked(paths, checks, point); });
        });
}

void FileOpening::dropChecked(const QStringList& paths, const std::vector<GeneticsCheck>& checks, QPoint point)
{
    QStringList accepted;
    auto check = checks.begin();
    for (const QString& path : paths) {
        if (nameIsNotText(path)) {
            dialogs_.show(nameNotTextWarning(path));
        } else if (HasEggExtension(toPath(path))) {
            showViewer(path, false);
        } else if (!mayBeGenetics(path)) {
            dialogs_.show(extensionWarning(path));
        } else {
            switch (*check++) {
                case GeneticsCheck::Genetics:
                case GeneticsCheck::TooLarge: accepted << path; break;
                case GeneticsCheck::NotGenetics: dialogs_.show(contentWarning(path)); break;
                case GeneticsCheck::Unreadable: break;
            }
        }
    }
    place(accepted, point);
}

void FileOpening::open(const QStringList& paths)
{
    std::vector<std::filesystem::path> files;
    for (const QString& path : paths)
        files.push_back(toPath(path));
    ++busy_;
    QTimer::singleShot(kWindowAfterMs, this, [this] {
        if (busy_ > 0)
            window_.show();
    });
    courier_.offThread(
        [files = std::move(files)] {
            std::vector<Found> found;
            for (const auto& file : files) {
                std::error_code why;
                const FileKind kind = IdentifyFile(file, why);
                found.push_back({kind, why});
            }
            return found;
        },
        [this, paths](const std::vector<Found>& found) {
            --busy_;
            runHandler(dialogs_, [&] { opened(paths, found); });
        });
}

void FileOpening::opened(const QStringList& paths, const std::vector<Found>& found)
{
    QStringList eggs;
    QStringList genetics;
    std::vector<Message> refusals;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        const Found& file = found[static_cast<std::size_t>(i)];
        if (nameIsNotText(path)) {
            refusals.push_back(nameNotTextWarning(path));
            continue;
        }
        switch (file.kind) {
            case FileKind::Egg: eggs << path; break;
            case FileKind::Genetics: genetics << path; break;
            case FileKind::Unusable: refusals.push_back(cannotOpenMessage(path, file.why)); break;
            case FileKind::Other:
                // A damaged egg is shown as one: its viewer says what is wrong.
                if (HasEggExtension(toPath(path)))
                    eggs << path;
                else if (HasGeneticsExtension(toPath(path)))
                    refusals.push_back(contentWarning(path));
                else
                    refusals.push_back(neitherEggNorGeneticsWarning(path));
                break;
        }
    }
    if (!window_.isVisible() && genetics.isEmpty() && refusals.empty() && !eggs.isEmpty()) {
        for (const QString& egg : eggs)
            showViewer(egg, true);
        return;
    }
    // Said before the window comes up, so nothing covers it, and at once.
    if (!refusals.empty())
        dialogs_.show(togetherMessage(refusals));
    window_.show();
    bringWindowForward();
    place(genetics, std::nullopt);
    for (const QString& egg : eggs)
        showViewer(egg, false);
}

void FileOpening::place(const QStringList& genetics, std::optional<QPoint> point)
{
    if (genetics.size() >= 2) {
        if (genetics.size() > 2)
            dialogs_.show(tooManyWarning(genetics[0], genetics[1]));
        fields_.setMother(genetics[0]);
        fields_.setFather(genetics[1]);
        return;
    }
    if (genetics.size() != 1)
        return;
    switch (point ? fields_.zoneAt(*point) : DropZone::Mother) {
        case DropZone::Mother: fields_.setMother(genetics[0]); break;
        case DropZone::Father: fields_.setFather(genetics[0]); break;
        case DropZone::Neither: dialogs_.show(vicinityWarning()); break;
    }
}

// Each egg in a window of its own, gone when closed: beside the main window,
// or, when the eggs alone were opened, in the middle of the screen.
void FileOpening::showViewer(const QString& egg, bool alone)
{
    auto* viewer = new EggViewer(egg, viewerDialogs_, alone ? nullptr : &window_);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    if (alone) {
        viewersAlone_.emplace_back(viewer);
        connect(viewer, &QObject::destroyed, this, [this](QObject* gone) {
            std::erase_if(viewersAlone_,
                          [gone](const QPointer<QWidget>& other) { return other.isNull() || other.data() == gone; });
            if (viewersAlone_.empty() && !window_.isVisible())
                emit lastViewerClosed();
        });
    }
    cascade(*viewer);
    viewer->show();
    if (alone)
        activateOverOtherPrograms(viewer);
}

// Viewers opened one after another would lie exactly on one another: each
// comes down and right of the last one still up, and back near the top left
// of the screen's free area where it would leave it.
void FileOpening::cascade(QWidget& viewer)
{
    const QPointer<QWidget> last = std::exchange(lastViewer_, &viewer);
    if (!last || !last->isVisible())
        return;
    const int step = viewer.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &viewer);
    const QRect free = last->screen()->availableGeometry();
    viewer.adjustSize();
    QPoint at = last->pos() + QPoint(step, step);
    if (!free.contains(QRect(at, viewer.frameGeometry().size())))
        at = free.topLeft() + QPoint(step, step);
    viewer.move(at);
}

// Messages about the files must come up over this window, not the file manager.
void FileOpening::bringWindowForward()
{
    activateOverOtherPrograms(&window_);
    QCoreApplication::processEvents();
}

}  // namespace hatchlex
