#pragma once

#include <functional>
#include <system_error>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include "formats/file_kind.h"
#include "formats/genetics_file.h"
#include "ui/courier.h"
#include "ui/dialogs.h"

class QMimeData;
class QWidget;

namespace hatchlex {

// Which field a file dropped at a point of the window is for.
enum class DropZone { Mother, Father, Neither };

// Files dropped on the main window or given to the program (its command line,
// the desktop's "Open with"): what each one is and where it goes. Genetics
// files go into the window's fields, eggs into viewers of their own, and a
// file that cannot be used is told of, naming it. Files are read off the
// window's thread: a hung share must not freeze it.
class FileOpening : public QObject {
    Q_OBJECT
public:
    struct Fields {
        std::function<void(const QString&)> setMother;
        std::function<void(const QString&)> setFather;
        std::function<DropZone(QPoint)> zoneAt;
    };
    // Viewers use viewerDialogs, or, given none, Qt's own of their own.
    FileOpening(QWidget& window, Dialogs& dialogs, Dialogs* viewerDialogs, Fields fields);
    ~FileOpening() override;

    // Files dropped on the window reach drop() once the drop has returned,
    // so the file manager is not held while a warning is up.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // As the drop's source listed them: genetics files known by their names,
    // then by their first bytes.
    void drop(const QStringList& paths, QPoint point);
    // Known by their first bytes, then by their names. The window comes up
    // unless every file is an egg: then their viewers alone come up, and
    // lastViewerClosed follows the last one's closing.
    void open(const QStringList& paths);
    // True while the files of a drop or an opening are being read.
    bool isBusy() const { return busy_ > 0; }

    // The local files a drag carries, as the system spells their paths.
    static QStringList localFiles(const QMimeData* data);

signals:
    void lastViewerClosed();

private:
    struct Found {
        FileKind kind;
        std::error_code why;
    };
    void dropChecked(const QStringList& paths, const std::vector<GeneticsCheck>& checks, QPoint point);
    void opened(const QStringList& paths, const std::vector<Found>& found);
    void place(const QStringList& genetics, std::optional<QPoint> point);
    void showViewer(const QString& egg, bool alone);
    void cascade(QWidget& viewer);
    void bringWindowForward();

    QWidget& window_;
    Dialogs& dialogs_;
    Dialogs* viewerDialogs_;
    Fields fields_;
    Courier courier_;
    int busy_ = 0;
    // Top-level windows: no parent deletes them.
    std::vector<QPointer<QWidget>> viewersAlone_;
    QPointer<QWidget> lastViewer_;
};

}  // namespace hatchlex
