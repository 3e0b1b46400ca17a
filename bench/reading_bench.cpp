// Reading many small eggs as `hatchlex-egg info`, `info --json` and `check`
// do, and the genetics test, each against the floor of the same files'
// bare open, read and close (for the genetics test, and size). Program and floor take turns in every round, so
// a change in the machine's load touches both alike; the ratios are of
// medians. Run: build/bench/reading_bench
#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/egg_tool.h"
#include "formats/egg_file.h"
#include "formats/genetics_file.h"

namespace {

constexpr int kEggs = 10000;
constexpr int kGeneticsTests = 100000;

// Eggs the size of a player's, with a description, made once.
struct SmallEggs {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "hatchlex-reading-bench";
    std::vector<std::string> files;

    // Clears what an interrupted run left behind, since copy_file() fails on a target that exists.
    // One egg is packed from the two genetics files and the rest are byte copies of it, which
    // keeps the setup short and the eggs alike.
    SmallEggs()
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const auto mother = folder / "Rosa.gen";
        const auto father = folder / "Bruno.gen";
        std::ofstream(mother, std::ios::binary) << "dna2" << std::string(2000, 'm');
        std::ofstream(father, std::ios::binary) << "dna2" << std::string(3000, 'f');
        const auto firstEgg = folder / "egg-0.egg";
        hatchlex::WriteEggFile({firstEgg, 2, 4, mother, father, "Rosa and Bruno's first"},
                               [](hatchlex::EggOutcome, const std::error_code&) {});
        for (int i = 0; i < kEggs; ++i) {
            const auto egg = folder / ("egg-" + std::to_string(i) + ".egg");
            // Egg 0 is the source of the copies and is already in place.
            if (i > 0)
                std::filesystem::copy_file(firstEgg, egg);
            files.push_back(egg.string());
        }
    }
    ~SmallEggs() { std::filesystem::remove_all(folder); }
};

// Built on the first call and destroyed at normal exit, which removes the folder. An abort in
// RunTool() skips that removal, and the next run's constructor then clears the folder.
const SmallEggs& TheEggs()
{
    static const SmallEggs eggs;
    return eggs;
}

double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because sorting reorders it. Nine values give index 4, the fifth smallest; an even
// count gives the upper of the middle two. The list must not be empty.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Opens each file, reads its first bytes, asks its size where sized, closes it.
void OpenReadClose(const std::vector<std::string>& files, std::size_t bytes, bool sized = false)
{
    std::array<char, 64> head{};
    struct stat info {};
    for (const auto& file : files) {
        const int fd = ::open(file.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::read(fd, head.data(), bytes));
        if (sized)
            benchmark::DoNotOptimize(::fstat(fd, &info));
        ::close(fd);
    }
}

// Runs the tool inside this process, so no process start is timed, but building the argument list
// is. Output goes to /dev/null, and a status other than success aborts, as the time of a failed
// run would mean nothing.
void RunTool(const std::vector<std::string>& command, const std::vector<std::string>& files)
{
    std::vector<std::string> arguments = {"hatchlex-egg"};
    arguments.insert(arguments.end(), command.begin(), command.end());
    arguments.insert(arguments.end(), files.begin(), files.end());
    std::ofstream out("/dev/null");
    if (hatchlex::RunEggTool(arguments, out, out) != hatchlex::kSucceeded)
        std::abort();
}

void BM_ReadingTenThousandEggs(benchmark::State& state)
{
    // Fetched before the loop, so that making the eggs stays out of the timed work.
    const auto& files = TheEggs().files;
    std::vector<double> floor, info, json, check;
    for (auto _ : state) {
        floor.push_back(Seconds([&] { OpenReadClose(files, 64); }));
        info.push_back(Seconds([&] { RunTool({"info"}, files); }));
        json.push_back(Seconds([&] { RunTool({"info", "--json"}, files); }));
        check.push_back(Seconds([&] { RunTool({"check"}, files); }));
        // The benchmark's own time column shows info alone; the other commands appear through the
        // counters.
        state.SetIterationTime(info.back());
    }
    state.counters["floor_ms"] = 1000 * Median(floor);
    // A floor of 40 ms and a median of 60 ms would give a ratio of 1.5.
    state.counters["info_ratio"] = Median(info) / Median(floor);
    state.counters["json_ratio"] = Median(json) / Median(floor);
    state.counters["check_ratio"] = Median(check) / Median(floor);
}

void BM_GeneticsTest(benchmark::State& state)
{
    const std::vector<std::string> mothers(kGeneticsTests, (TheEggs().folder / "Rosa.gen").string());
    std::vector<double> floor, test;
    for (auto _ : state) {
        // The test tells a genetics file too large for an egg: its size too.
        floor.push_back(Seconds([&] { OpenReadClose(mothers, 4, true); }));
        test.push_back(Seconds([&] {
            for (const auto& mother : mothers)
                benchmark::DoNotOptimize(hatchlex::IsGeneticsFile(mother));
        }));
        state.SetIterationTime(test.back());
    }
    state.counters["floor_ms"] = 1000 * Median(floor);
    state.counters["ratio"] = Median(test) / Median(floor);
}

}  // namespace

// The fixed count gives each list nine samples, an odd number with a true middle for Median().
BENCHMARK(BM_ReadingTenThousandEggs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_GeneticsTest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
