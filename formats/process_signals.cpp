/*
 * Sets how the process reacts to signals, with the POSIX or Windows branch chosen at compile time.
 */
#include "formats/process_signals.h"

#include <csignal>
#include <initializer_list>

namespace hatchlex {

void IgnoreFileSizeSignal()
{
#ifndef _WIN32
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void CatchTerminationSignals(void (*handler)(int))
{
#ifdef _WIN32
    for (const int signal : {SIGINT, SIGTERM, SIGBREAK})
        std::signal(signal, handler);
#else
    struct sigaction action {};
    action.sa_handler = handler;
    // Calls such as read resume after the handler returns, where they would otherwise fail with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction old {};
        if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
#endif
}

}  // namespace hatchlex
