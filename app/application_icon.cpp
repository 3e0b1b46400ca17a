/*
 * Supplies the application's window icon lazily, from two pictures, and delays handing it over. A
 * watcher on the application waits for a top-level window's paint event or a timer, whichever
 * comes first, then sets an icon backed by the engine and deletes itself. The engine reads a
 * picture only when a size is drawn or fetched, and keeps it for later requests.
 */
#include "app/application_icon.h"

#include <array>

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "ui/files/picture_files.h"

namespace hatchlex {
namespace {

class ApplicationIconEngine final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new ApplicationIconEngine(*this); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {kSizes[0], kSizes[1]}; }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The largest square that fits the request, never above 256: 100 x 40 gives 40 x 40, and
        // 512 x 512 gives 256 x 256.
        return kSizes[1].scaled(size, Qt::KeepAspectRatio).boundedTo(kSizes[1]);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QPixmap& picture = pictureFor(size);
        return picture.size() == size ? picture : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    static constexpr std::array<QSize, 2> kSizes = {QSize(32, 32), QSize(256, 256)};

    // The smaller picture for what it fits, the larger for the rest.
    const QPixmap& pictureFor(const QSize& size)
    {
        // Both sides must fit: 32 x 32 takes the small picture, but 48 x 16 takes the large one
        // because its width exceeds 32.
        const std::size_t which = size.width() <= kSizes[0].width() && size.height() <= kSizes[0].height() ? 0 : 1;
        QPixmap& picture = pictures_[which];
        if (picture.isNull())
            picture = QPixmap::fromImage(readPictureFile(which == 0 ? QStringLiteral(":/hatchlex-32.png")
                                                                    : QStringLiteral(":/hatchlex-256.png")));
        return picture;
    }

    // A null entry is one not read yet; pictureFor fills it on first use.
    std::array<QPixmap, 2> pictures_;
};

// Gives the application its icon once a window has been painted, or after a
// while if none is (a program started minimized).
class IconAfterFirstPaint final : public QObject {
public:
    explicit IconAfterFirstPaint(QObject* application) : QObject(application), fallback_(startTimer(kLatestMs))
    {
        application->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            stopWatching();
            // Queued, so the painted window reaches the screen first.
            QMetaObject::invokeMethod(this, &IconAfterFirstPaint::giveIcon, Qt::QueuedConnection);
        }
        // The event is only observed, so the paint still reaches its window.
        return false;
    }

    void timerEvent(QTimerEvent*) override
    {
        stopWatching();
        giveIcon();
    }

private:
    static constexpr int kLatestMs = 1000;

    void stopWatching()
    {
        // Ending both triggers together, whichever fired, keeps giveIcon from running twice. The
        // parent is the application the filter was installed on.
        parent()->removeEventFilter(this);
        killTimer(fallback_);
    }

    void giveIcon()
    {
        // QIcon takes ownership of the engine.
        QApplication::setWindowIcon(QIcon(new ApplicationIconEngine));
        deleteLater();
    }

    int fallback_;
};

}  // namespace

void setApplicationIconAfterFirstPaint()
{
    // Needs an existing application object, which is the parent and so owns the watcher until it
    // deletes itself.
    new IconAfterFirstPaint(qApp);
}

}  // namespace hatchlex
