// Egg writing against `cat mother father > egg` of the same bytes, with and
// without the sync that makes them durable; unpacking an egg against copying
// its two genetics out of it with the same system calls as cat, synced; reading
// an egg's head; and the genetics test against a bare open, read and close.
// Run: build/bench/formats_bench
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "formats/egg_file.h"
#include "formats/egg_reader.h"
#include "formats/egg_unpacking.h"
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

// An egg of both genetics files, made once.
const std::filesystem::path& TheEgg()
{
    static const std::filesystem::path egg = [] {
        const auto& in = TheInputs();
        const auto path = in.folder / "both.egg";
        hatchlex::WriteEggFile({path, 1, 5, in.mother, in.father, "a description"},
                               [](hatchlex::EggOutcome, const std::error_code&) {});
        return path;
    }();
    return egg;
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
        if (hatchlex::WriteEggFile(settings, [](hatchlex::EggOutcome, const std::error_code&) {})
            != hatchlex::EggOutcome::Created)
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

void EmptyFolderOffTheClock(benchmark::State& state, const std::filesystem::path& folder)
{
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    state.ResumeTiming();
}

void BM_UnpackEggFile(benchmark::State& state)
{
    const auto& egg = TheEgg();
    const auto folder = TheInputs().folder / "unpacked";
    for (auto _ : state) {
        EmptyFolderOffTheClock(state, folder);
        if (hatchlex::UnpackEggFile(egg, folder, false) != hatchlex::UnpackOutcome::Unpacked)
            state.SkipWithError("egg not unpacked");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 2 * kGeneticsSize));
    ReportPeakMemory(state);
}

// What `tail -c +OFFSET egg | head -c SIZE > mother.gen` and the same for
// the father would copy, with cat's copy_file_range, then each file synced.
void BM_CatEggParts(benchmark::State& state)
{
    const auto& egg = TheEgg();
    const auto contents = hatchlex::ReadEggFile(egg);
    const auto folder = TheInputs().folder / "unpacked";
    for (auto _ : state) {
        EmptyFolderOffTheClock(state, folder);
        const int from = ::open(egg.c_str(), O_RDONLY);
        for (const auto& [block, name] :
             {std::pair{contents.mother, "mother.gen"}, std::pair{*contents.father, "father.gen"}}) {
            const int out = ::open((folder / name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            auto offset = static_cast<off_t>(block.offset);
            for (std::size_t left = block.size; left > 0;) {
                const ssize_t copied = ::copy_file_range(from, &offset, out, nullptr, left, 0);
                if (copied <= 0)
                    break;
                left -= static_cast<std::size_t>(copied);
            }
            ::fsync(out);
            ::close(out);
        }
        ::close(from);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 2 * kGeneticsSize));
}

void BM_ReadEggFile(benchmark::State& state)
{
    const auto& egg = TheEgg();
    for (auto _ : state)
        benchmark::DoNotOptimize(hatchlex::ReadEggFile(egg));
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
BENCHMARK(BM_Cat)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->ArgNames({"sync", "head"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();
BENCHMARK(BM_UnpackEggFile)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_CatEggParts)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_ReadEggFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IsGeneticsFile);
BENCHMARK(BM_RawOpenRead4Close);
