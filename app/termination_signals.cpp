#include "app/termination_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include "formats/process_signals.h"

namespace hatchlex {
namespace {

// The handler may only write to a socket; the event loop reads it.
int signalSockets[2] = {-1, -1};

extern "C" void OnTerminationSignal(int signal)
{
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &number, 1);
}

}  // namespace

void endOnTerminationSignals()
{
    IgnoreFileSizeSignal();
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0)
        return;  // the signals then end the program as they always do
    auto* notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        unsigned char signal = 0;
        if (::read(signalSockets[1], &signal, 1) == 1)
            QCoreApplication::exit(128 + signal);
    });

    CatchTerminationSignals(OnTerminationSignal);
}

}  // namespace hatchlex
