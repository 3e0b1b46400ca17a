// Time from process start to the first painted main window, Hatchlex against a
// bare Qt window of the same size holding one push button, measured the same
// way. Run: build/bench/startup_bench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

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

// Seconds from spawning the probe to its report, and the peak memory it reported.
std::pair<double, long> TimeProbe(const char* which)
{
    const auto start = std::chrono::steady_clock::now();
    const long peak = StartProbe(which);
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), peak};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Both programs start in turn in every iteration, so a change in the
// machine's load touches both alike; medians keep an odd slow start out.
// The iteration time is Hatchlex's.
void BM_StartToFirstPaint(benchmark::State& state)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<double> hatchlexTimes;
    std::vector<double> bareTimes;
    long hatchlexPeak = 0;
    long barePeak = 0;
    bool bareFirst = true;
    for (auto _ : state) {
        // Taking turns at going first, in case the first start of a pair pays more.
        const auto first = TimeProbe(bareFirst ? "bare" : "hatchlex");
        const auto second = TimeProbe(bareFirst ? "hatchlex" : "bare");
        const auto [bare, bareMemory] = bareFirst ? first : second;
        const auto [hatchlex, hatchlexMemory] = bareFirst ? second : first;
        bareFirst = !bareFirst;
        if (bareMemory < 0 || hatchlexMemory < 0)
            state.SkipWithError("a probe did not report a paint");
        state.SetIterationTime(hatchlex);
        hatchlexTimes.push_back(hatchlex);
        bareTimes.push_back(bare);
        hatchlexPeak = hatchlexMemory;
        barePeak = bareMemory;
    }
    state.counters["median_ms"] = 1000 * Median(hatchlexTimes);
    state.counters["bare_median_ms"] = 1000 * Median(bareTimes);
    state.counters["time_ratio"] = Median(hatchlexTimes) / Median(bareTimes);
    state.counters["peak_rss_MiB"] = static_cast<double>(hatchlexPeak) / 1024.0;
    state.counters["bare_peak_rss_MiB"] = static_cast<double>(barePeak) / 1024.0;
    state.counters["memory_ratio"] = static_cast<double>(hatchlexPeak) / static_cast<double>(barePeak);
}

}  // namespace

BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);
