/*
 * Keeps the number of the last signal caught, which long work polls through WasInterrupted, and at
 * the end lets the process die by that same signal.
 */
#include "cli/interruption.h"

#include <atomic>
#include <csignal>
#include <iostream>

#ifdef _WIN32
#include <windows.h>
#endif

#include "formats/process_signals.h"

namespace hatchlex {
namespace {

std::atomic<int> interruption{0};

extern "C" void OnInterrupt(int signal)
{
    interruption = signal;
}

}  // namespace

void CatchInterruption()
{
    CatchTerminationSignals(OnInterrupt);
    IgnoreFileSizeSignal();
}

bool WasInterrupted()
{
    return interruption != 0;
}

int InterruptedExitStatus()
{
#ifdef _WIN32
    return static_cast<int>(STATUS_CONTROL_C_EXIT);
#else
    return 128 + interruption;
#endif
}

void EndAsInterrupted(int status)
{
#ifndef _WIN32
    const int signal = interruption;
    // A signal that came too late to stop the work leaves another status, which is returned as
    // usual; SIGINT, 2, matches only 130.
    if (signal == 0 || status != InterruptedExitStatus())
        return;
    // Death by signal runs no destructors, so buffered text would be lost.
    std::cout.flush();
    std::cerr.flush();
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    // While blocked, the raised signal would only stay pending.
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signal);
    sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
    std::raise(signal);
#else
    (void)status;
#endif
}

}  // namespace hatchlex
