// Egg writing against `cat mother father > egg` of the same bytes, with and
// without the sync that makes them durable, and the genetics test against a
// bare open, read and close. Run: build-release/bench/formats_bench
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "formats/egg_file.h"
#include "formats/genetics_file.h"

namespace {

constexpr std::size_t kGeneticsSize = std::size_t{256} << 20;

struct Inputs {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "hatchlex-bench";
    std::filesystem::path mother = folder / "mother.gen";
    std::filesystem::path father = folder / "father.gen";
    std::filesystem::path output = folder / "out.egg";

    Inputs()
    {
        std::filesystem::create_directories(folder);
        std::vector<char> chunk(1 << 20, 'g');
        std::copy_n("dna2", 4, chunk.begin());
        for (const auto& path : {mother, father}) {
            std::ofstream out(path, std::ios::binary);
            for (std::size_t done = 0; done < kGeneticsSize; done += chunk.size())
                out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        }
    }
    ~Inputs() { std::filesystem::remove_all(folder); }
};

const Inputs& TheInputs()
{
    static const Inputs inputs;
    return inputs;
}

void ReportPeakMemory(benchmark::State& state)
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_WriteEggFile(benchmark::State& state)
{
    const auto& in = TheInputs();
    const hatchlex::EggSettings settings{in.output, 1, 5, in.mother, in.father, "a description"};
    for (auto _ : state) {
        // As for cat below: the last round's egg is not freed on the clock.
        state.PauseTiming();
        std::filesystem::remove(in.output);
        state.ResumeTiming();
        if (hatchlex::WriteEggFile(settings, [](hatchlex::EggOutcome) {}) != hatchlex::EggOutcome::Created)
            state.SkipWithError("egg not created");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 2 * kGeneticsSize));
    ReportPeakMemory(state);
}

// What `cat mother father > egg` does (Debian's cat copies with
// copy_file_range), then with sync:1 `sync egg`. With head:1 the file starts
// with an egg's 45 bytes of head first (`cat head mother father`), so the
// genetics land at the same unaligned offsets as in an egg. Each round writes
// a new file, as the egg writer does, rather than over the last one.
void BM_Cat(benchmark::State& state)
{
    const auto& in = TheInputs();
    const bool sync = state.range(0) != 0;
    const std::string head = state.range(1) != 0 ? std::string(45, 'h') : std::string();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(in.output);
        state.ResumeTiming();
        const int out = ::open(in.output.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        benchmark::DoNotOptimize(::write(out, head.data(), head.size()));
        for (const auto& path : {in.mother, in.father}) {
            const int from = ::open(path.c_str(), O_RDONLY);
            while (::copy_file_range(from, nullptr, out, nullptr, std::size_t{1} << 30, 0) > 0) {
            }
            ::close(from);
        }
        if (sync)
            ::fsync(out);
        ::close(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 2 * kGeneticsSize));
    ReportPeakMemory(state);
}

void BM_IsGeneticsFile(benchmark::State& state)
{
    const auto& in = TheInputs();
    for (auto _ : state)
        benchmark::DoNotOptimize(hatchlex::IsGeneticsFile(in.mother));
}

void BM_RawOpenRead4Close(benchmark::State& state)
{
    const auto& in = TheInputs();
    std::array<char, 4> head{};
    for (auto _ : state) {
        const int fd = ::open(in.mother.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::read(fd, head.data(), head.size()));
        ::close(fd);
    }
}

}  // namespace

BENCHMARK(BM_WriteEggFile)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_Cat)->Args({0, 0})->Args({1, 0})->Args({1, 1})->ArgNames({"sync", "head"})->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_IsGeneticsFile);
BENCHMARK(BM_RawOpenRead4Close);
