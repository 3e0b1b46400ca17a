// Time from process start to the first painted main window, Hatchlex against a
// bare Qt window measured the same way. Run: build/bench/startup_bench
#include <chrono>
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Starts the probe and waits for its report of the first paint; returns its peak memory in KiB.
long StartProbe(const char* which)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const std::string probe = STARTUP_PROBE;
    char* args[] = {const_cast<char*>(probe.c_str()), const_cast<char*>(which), nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, probe.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    std::string report;
    char buffer[64];
    ssize_t got = 0;
    while (spawned == 0 && (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        report.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeFds[0]);
    if (spawned == 0)
        ::waitpid(child, nullptr, 0);
    return report.empty() ? -1 : std::stol(report);
}

void BM_StartToFirstPaint(benchmark::State& state, const char* which)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    long peak = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        peak = StartProbe(which);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (peak < 0)
            state.SkipWithError("the probe did not report a paint");
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peak) / 1024.0;
}

}  // namespace

BENCHMARK_CAPTURE(BM_StartToFirstPaint, hatchlex, "hatchlex")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_StartToFirstPaint, bare_window, "bare")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
