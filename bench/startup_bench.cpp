// Time and processor time from process start to the first painted main
// window, Hatchlex against the floor: a bare Qt window of the same size
// holding one label in the same font, measured the same way. On Qt's
// offscreen platform and, where DISPLAY names an X server, on X11. And
// Hatchlex in German against Hatchlex in English, what a translation costs.
// Run: build/bench/startup_bench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct ProbeReport {
    double seconds = 0;
    long peakKiB = -1;
    double processorSeconds = 0;
};

// The environment with the interface language set to language, when one is given.
std::vector<std::string> EnvironmentFor(const char* language)
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        if (!language || text.rfind("LANGUAGE=", 0) != 0)
            variables.push_back(text);
    }
    if (language)
        variables.push_back(std::string("LANGUAGE=") + language);
    return variables;
}

// Starts the probe and waits for its report of the first paint.
ProbeReport RunProbe(const char* which, const char* language = nullptr)
{
    ProbeReport report;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return report;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const std::string probe = STARTUP_PROBE;
    char* args[] = {const_cast<char*>(probe.c_str()), const_cast<char*>(which), nullptr};
    std::vector<std::string> variables = EnvironmentFor(language);
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, probe.c_str(), &actions, nullptr, args, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    std::string text;
    char buffer[64];
    ssize_t got = 0;
    while (spawned == 0 && (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ::close(pipeFds[0]);
    if (spawned == 0)
        ::waitpid(child, nullptr, 0);
    long processorMicroseconds = 0;
    std::istringstream(text) >> report.peakKiB >> processorMicroseconds;
    report.processorSeconds = static_cast<double>(processorMicroseconds) / 1e6;
    return report;
}

struct Probe {
    const char* which;
    const char* language = nullptr;
};

// The two probes' reports, a's first, run in the order aFirst says, which
// then turns: the first start of a pair may pay more.
std::pair<ProbeReport, ProbeReport> RunInTurns(Probe a, Probe b, bool& aFirst)
{
    std::pair<ProbeReport, ProbeReport> reports;
    if (aFirst) {
        reports.first = RunProbe(a.which, a.language);
        reports.second = RunProbe(b.which, b.language);
    } else {
        reports.second = RunProbe(b.which, b.language);
        reports.first = RunProbe(a.which, a.language);
    }
    aFirst = !aFirst;
    return reports;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Both programs start in turn in every iteration, so a change in the
// machine's load touches both alike; medians keep an odd slow start out.
// The iteration time is Hatchlex's.
void BM_StartToFirstPaint(benchmark::State& state, const char* platform)
{
    if (std::string(platform) == "xcb" && !std::getenv("DISPLAY")) {
        state.SkipWithError("no X server: DISPLAY is not set");
        for (auto _ : state) {
        }
        return;
    }
    ::setenv("QT_QPA_PLATFORM", platform, 1);
    std::vector<double> times, floorTimes, processor, floorProcessor;
    long peak = 0, floorPeak = 0;
    bool floorFirst = true;
    for (auto _ : state) {
        const auto [floor, hatchlex] = RunInTurns({"bare"}, {"hatchlex"}, floorFirst);
        if (floor.peakKiB < 0 || hatchlex.peakKiB < 0)
            state.SkipWithError("a probe did not report a paint");
        state.SetIterationTime(hatchlex.seconds);
        times.push_back(hatchlex.seconds);
        floorTimes.push_back(floor.seconds);
        processor.push_back(hatchlex.processorSeconds);
        floorProcessor.push_back(floor.processorSeconds);
        peak = hatchlex.peakKiB;
        floorPeak = floor.peakKiB;
    }
    state.counters["median_ms"] = 1000 * Median(times);
    state.counters["floor_median_ms"] = 1000 * Median(floorTimes);
    state.counters["time_ratio"] = Median(times) / Median(floorTimes);
    state.counters["cpu_ratio"] = Median(processor) / Median(floorProcessor);
    state.counters["memory_ratio"] = static_cast<double>(peak) / static_cast<double>(floorPeak);
}

// Hatchlex in German against Hatchlex in English, taking turns, offscreen.
void BM_TranslatedStart(benchmark::State& state)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<double> times, englishTimes;
    bool englishFirst = true;
    for (auto _ : state) {
        const auto [english, german] = RunInTurns({"hatchlex", "en"}, {"hatchlex", "de"}, englishFirst);
        if (english.peakKiB < 0 || german.peakKiB < 0)
            state.SkipWithError("a probe did not report a paint");
        state.SetIterationTime(german.seconds);
        times.push_back(german.seconds);
        englishTimes.push_back(english.seconds);
    }
    state.counters["median_ms"] = 1000 * Median(times);
    state.counters["english_median_ms"] = 1000 * Median(englishTimes);
    state.counters["time_ratio"] = Median(times) / Median(englishTimes);
}

}  // namespace

BENCHMARK(BM_TranslatedStart)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);
BENCHMARK_CAPTURE(BM_StartToFirstPaint, offscreen, "offscreen")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5.0);
BENCHMARK_CAPTURE(BM_StartToFirstPaint, x11, "xcb")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);
