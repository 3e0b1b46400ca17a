#pragma once

#include <functional>
#include <system_error>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include "formats/given_files.h"
#include "ui/courier.h"
#include "ui/dialogs.h"

class QMimeData;
class QWidget;

namespace hatchlex {

// Files dropped on the main window or given to the program (its command line,
// the desktop's "Open with"), taken as the rule of given files says
// (formats/given_files.h): genetics files into the window's fields, eggs into
// viewers of their own, and each file that cannot be used told of, naming
// it. Files are read off the window's thread: a hung share must not freeze it.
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
    // Each file as the rule takes it, and why one could not be opened.
    struct Read {
        std::vector<GivenFile> files;
        std::vector<std::error_code> why;
    };
    void take(const QStringList& paths, GivenHow how, DropZone zone);
    void follow(const QStringList& paths, const Read& read, GivenHow how, DropZone zone);
    void place(const QString& mother, const QString& father);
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
