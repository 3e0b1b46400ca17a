// Started by startup_bench: shows either Hatchlex's windows or the floor, a
// bare window of the same size with one label in the same font, and at the
// first paint of the shown window prints its peak memory in KiB and the
// processor time it used in microseconds, and ends.
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <sys/resource.h>

#include "app/shell.h"
#include "app/startup.h"
#include "ui/controls/classic_look.h"

namespace {

// Watches the whole application, installed last, so that it is the first
// to hear of the paint and its report comes before any work the program
// leaves for after it.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* shown) : shown_(shown) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == shown_ && event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] {
                rusage usage{};
                ::getrusage(RUSAGE_SELF, &usage);
                const auto microseconds = [](const timeval& time) { return time.tv_sec * 1000000L + time.tv_usec; };
                std::printf("%ld %ld\n", usage.ru_maxrss, microseconds(usage.ru_utime) + microseconds(usage.ru_stime));
                std::fflush(stdout);
                std::_Exit(0);
            });
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* shown_;
};

}  // namespace

int main(int argc, char** argv)
{
    const bool hatchlex = argc > 1 && QByteArray(argv[1]) == "hatchlex";
    QApplication application(argc, argv);
    std::unique_ptr<hatchlex::Shell> shell;
    std::unique_ptr<QWidget> bare;
    QWidget* shown = nullptr;
    if (hatchlex) {
        hatchlex::prepareApplication();
        shell = std::make_unique<hatchlex::Shell>();
        shown = &shell->eggWindow();
    } else {
        bare = std::make_unique<QWidget>();
        bare->setFont(hatchlex::ClassicLook::instance().font());
        bare->resize(243, 281);
        new QLabel(QStringLiteral("Mother File:"), bare.get());
        shown = bare.get();
    }
    FirstPaint firstPaint(shown);
    shown->show();
    return QApplication::exec();
}
