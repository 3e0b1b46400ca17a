/*
 * Turns files dropped on the window or given at start into filled fields, viewers and messages.
 * Both entrances, drop() and open(), lead to take(), which identifies the files off the window's
 * thread and hands the result to follow(). There a plan gives each file its fate, and the order of
 * messages, viewers and fields depends on how the files came. Paths, fates and error codes are
 * matched by index throughout, so their order must not change on the way. busy_ counts the
 * readings under way.
 */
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

#include "ui/files/path_text.h"
#include "ui/egg_viewer.h"
#include "ui/error_report.h"
#include "ui/messages.h"
#include "ui/window_activation.h"

namespace hatchlex {
namespace {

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
    // The filter sees the window's events before the window does, so drags are handled here
    // without the window overriding any drag handler.
    window_.installEventFilter(this);
}

FileOpening::~FileOpening()
{
    for (const QPointer<QWidget>& viewer : viewersAlone_) {
        if (viewer) {
            // Disconnected first, because the destroyed handler would otherwise erase from
            // viewersAlone_ while this loop walks it, and could emit lastViewerClosed in the
            // middle of destruction. Viewers already closed are null here and skipped.
            viewer->disconnect(this);
            delete viewer;
        }
    }
}

QStringList FileOpening::localFiles(const QMimeData* data)
{
    QStringList paths;
    // Missing data counts as no files. Links that are not local files are left out, so a drag of
    // web links alone gives an empty list and is not accepted.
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
            // One cast serves both cases, since QDragEnterEvent derives from QDragMoveEvent.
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
                // The event is gone by the time the queued call runs, so paths and point are
                // copied into it. With this object as context, Qt discards the call if the object
                // is destroyed first.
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
    take(paths, GivenHow::Dropped, fields_.zoneAt(point));
}

void FileOpening::open(const QStringList& paths)
{
    QTimer::singleShot(kWindowAfterMs, this, [this] {
        // The timer is not cancelled when reading ends early; it looks at busy_ instead. Once it
        // has shown the window, follow() no longer takes the branch for eggs alone, and the
        // viewers open beside the window.
        if (busy_ > 0)
            window_.show();
    });
    take(paths, GivenHow::Opened, DropZone::Neither);
}

void FileOpening::take(const QStringList& paths, GivenHow how, DropZone zone)
{
    Read read;
    for (const QString& path : paths)
        read.files.push_back({.name = toPath(path), .nameIsText = !nameIsNotText(path)});
    // One error code per file, so why[i] belongs to files[i]. A file whose first bytes are not
    // read keeps the default code, which means no error.
    read.why.resize(read.files.size());
    ++busy_;
    // The work owns its data by move and touches no member, so it shares nothing with the window's
    // thread. The second function gets the result back and may use members and dialogs.
    courier_.offThread(
        [read = std::move(read), how]() mutable {
            for (std::size_t i = 0; i < read.files.size(); ++i) {
                if (ReadsFirstBytes(how, read.files[i]))
                    read.files[i].kind = IdentifyFile(read.files[i].name, read.why[i]);
            }
            return read;
        },
        [this, paths, how, zone](const Read& read) {
            // Lowered before follow() runs, so isBusy() is already false while messages are up,
            // and an error in follow() cannot leave the count raised.
            --busy_;
            runHandler(dialogs_, [&] { follow(paths, read, how, zone); });
        });
}

void FileOpening::follow(const QStringList& paths, const Read& read, GivenHow how, DropZone zone)
{
    const GivenPlan plan = PlanGivenFiles(read.files, how, zone);
    QString mother;
    QString father;
    QStringList eggs;
    std::vector<Message> said;
    // Files with a place to go are collected first and acted on below; the other fates may yield a
    // message, kept in the order the files were given.
    for (std::size_t i = 0; i < plan.fates.size(); ++i) {
        const QString& path = paths[static_cast<qsizetype>(i)];
        switch (plan.fates[i]) {
            case GivenFate::Mother: mother = path; break;
            case GivenFate::Father: father = path; break;
            case GivenFate::Viewer: eggs << path; break;
            default:
                if (auto message = givenFileMessage(plan.fates[i], path, read.why[i]))
                    said.push_back(std::move(*message));
        }
    }
    const std::optional<Message> notice = givenNotice(plan.notice, mother, father);
    if (how == GivenHow::Dropped) {
        // One after another, each file's in the drop's order, before anything is placed.
        for (const Message& message : said)
            dialogs_.show(message);
        for (const QString& egg : eggs)
            showViewer(egg, false);
        if (notice)
            dialogs_.show(*notice);
        place(mother, father);
        return;
    }
    // Eggs alone come up without the main window only if it is still hidden and there is nothing
    // to place and nothing to report. A single message is enough to bring the window up.
    if (!window_.isVisible() && mother.isEmpty() && father.isEmpty() && said.empty() && !eggs.isEmpty()) {
        for (const QString& egg : eggs)
            showViewer(egg, true);
        return;
    }
    // Said before the window comes up, so nothing covers it, and at once.
    if (!said.empty())
        dialogs_.show(togetherMessage(said));
    window_.show();
    bringWindowForward();
    if (notice)
        dialogs_.show(*notice);
    // Comes after the notice, so the fields change only once the user has closed it.
    place(mother, father);
    for (const QString& egg : eggs)
        showViewer(egg, false);
}

void FileOpening::place(const QString& mother, const QString& father)
{
    // An empty path means the plan named no such parent, and that field keeps what it holds.
    if (!mother.isEmpty())
        fields_.setMother(mother);
    if (!father.isEmpty())
        fields_.setFather(father);
}

// Each egg in a window of its own, gone when closed: beside the main window,
// or, when the eggs alone were opened, in the middle of the screen.
void FileOpening::showViewer(const QString& egg, bool alone)
{
    // A viewer shown alone gets no parent, since the main window stays hidden. WA_DeleteOnClose
    // then frees it, and viewersAlone_ tracks it for the destructor.
    auto* viewer = new EggViewer(egg, viewerDialogs_, alone ? nullptr : &window_);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    if (alone) {
        viewersAlone_.emplace_back(viewer);
        connect(viewer, &QObject::destroyed, this, [this](QObject* gone) {
            // Removes the viewer that has just gone along with entries already null, so an empty
            // list really means the last one closed. If the main window has come up meanwhile, the
            // signal is held back and the program goes on.
            std::erase_if(viewersAlone_,
                          [gone](const QPointer<QWidget>& other) { return other.isNull() || other.data() == gone; });
            if (viewersAlone_.empty() && !window_.isVisible())
                emit lastViewerClosed();
        });
    }
    // Placed before it is shown, so it does not appear in one spot and then jump.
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
    // The new viewer is remembered even if the method returns early below, so the next one is
    // placed relative to it.
    const QPointer<QWidget> last = std::exchange(lastViewer_, &viewer);
    if (!last || !last->isVisible())
        return;
    const int step = viewer.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &viewer);
    const QRect free = last->screen()->availableGeometry();
    // The viewer has not been shown yet, so it gets its size here; the test below needs it.
    viewer.adjustSize();
    // With a step of 30, a last viewer at (100, 100) puts this one at (130, 130). If its frame
    // would not fit there, it goes to (30, 30) from the free area's corner.
    QPoint at = last->pos() + QPoint(step, step);
    if (!free.contains(QRect(at, viewer.frameGeometry().size())))
        at = free.topLeft() + QPoint(step, step);
    viewer.move(at);
}

// Messages about the files must come up over this window, not the file manager.
void FileOpening::bringWindowForward()
{
    activateOverOtherPrograms(&window_);
    // Lets the activation be handled before the caller shows a message. Other waiting events may
    // run in here too.
    QCoreApplication::processEvents();
}

}  // namespace hatchlex
