/*
 * Turns a request to stop into a stored signal number that long work can poll. CatchInterruption
 * has to run before that work; from then on the handler just stores the number, and the other
 * functions read it. At the end of the program EndAsInterrupted can give the signal its default
 * action back and raise it.
 */
#include "cli/interruption.h"

#include <atomic>
#include <csignal>
#include <iostream>

namespace hatchlex {
namespace {

std::atomic<int> interruption{0};

extern "C" void OnInterrupt(int signal)
{
    // A handler may do very little, so it stores the number and leaves messages and cleaning up to
    // the code that polls.
    interruption = signal;
}

}  // namespace

void CatchInterruption()
{
#ifdef _WIN32
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    std::signal(SIGBREAK, OnInterrupt);
#else
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    // Without SA_RESTART a read or write under way could fail with EINTR before the work has
    // polled the flag.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // A signal ignored by whoever started us (nohup, a background job) stays ignored.
        struct sigaction old {};
        if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

bool WasInterrupted()
{
    return interruption != 0;
}

int InterruptedExitStatus()
{
    return 128 + interruption;
}

void EndAsInterrupted(int status)
{
#ifndef _WIN32
    const int signal = interruption;
    // Work that finished despite a late signal returns another status and ends normally; for
    // SIGINT, 2, the status that passes here is 130.
    if (signal == 0 || status != InterruptedExitStatus())
        return;
    std::cout.flush();
    std::cerr.flush();
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signal);
    // A blocked signal would stay pending and raise would return with the program still running.
    sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
    std::raise(signal);
#else
    (void)status;
#endif
}

}  // namespace hatchlex
