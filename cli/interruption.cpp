#include "cli/interruption.h"

#include <atomic>
#include <csignal>

namespace hatchlex {
namespace {

std::atomic<bool> interrupted{false};

extern "C" void OnInterrupt(int)
{
    interrupted = true;
}

}  // namespace

void CatchInterruption()
{
    std::signal(SIGINT, OnInterrupt);
}

bool WasInterrupted()
{
    return interrupted;
}

}  // namespace hatchlex
