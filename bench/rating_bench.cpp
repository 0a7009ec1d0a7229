// The rating as the editor's pane asks for it: RateByTechniques of one board, each board of the
// community's rated puzzles timed on its own, by rating band and over the whole set. The figures
// are the mean and 99th percentile per board and the share rated within 50 ms, in the processor
// time of the rating thread, since on a shared machine the time on the clock also counts the
// waits for a core; the clock's mean and 99th percentile stand beside them.

#include "bench/ratedpuzzles.h"
#include "model/kelromap.h"
#include "model/solvers/grading.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include <time.h>

namespace {

// The community's bands and the whole set.
constexpr std::array<RatingBand, RatingBands.size() + 1> Bands = [] {
    std::array<RatingBand, RatingBands.size() + 1> bands{};
    for (std::size_t i = 0; i < RatingBands.size(); ++i)
        bands[i] = RatingBands[i];
    bands.back() = RatingBand{"all rated", 0, 1000};
    return bands;
}();

std::vector<CKelroMap> ratedBoards(const RatingBand &band)
{
    std::vector<CKelroMap> boards;
    for (const std::string &digits : ratedPuzzles(band)) {
        CKelroMap board;
        for (int cell = 0; cell < CellCount; ++cell) {
            board.SetNumber(cell, digits[cell] - '0');
            board.SetConst(cell, digits[cell] != '0' ? 1 : 0);
        }
        boards.push_back(board);
    }
    return boards;
}

double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Spread
{
    double Mean;
    double P99;
    double Max;
    double WithinFiftyPercent;
};

Spread spreadOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times)
        sum += t;
    const double count = static_cast<double>(times.size());
    const auto within = std::upper_bound(times.begin(), times.end(), 50.0) - times.begin();
    return {sum / count, times[std::min(times.size() - 1, times.size() * 99 / 100)], times.back(),
            100 * static_cast<double>(within) / count};
}

void BM_RateByTechniques(benchmark::State &state)
{
    const RatingBand &band = Bands[static_cast<std::size_t>(state.range(0))];
    const std::vector<CKelroMap> boards = ratedBoards(band);
    if (boards.empty()) {
        state.SkipWithError("no rated puzzles");
        return;
    }
    std::vector<double> processor, clock;
    for (auto _ : state) {
        for (const CKelroMap &board : boards) {
            const double cpuStart = threadMilliseconds();
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(RateByTechniques(board));
            clock.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            processor.push_back(threadMilliseconds() - cpuStart);
        }
    }
    const Spread cpu = spreadOf(processor);
    const Spread wall = spreadOf(clock);
    state.counters["mean_ms"] = cpu.Mean;
    state.counters["p99_ms"] = cpu.P99;
    state.counters["max_ms"] = cpu.Max;
    state.counters["within_50ms_pct"] = cpu.WithinFiftyPercent;
    state.counters["clock_mean_ms"] = wall.Mean;
    state.counters["clock_p99_ms"] = wall.P99;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(boards.size()));
    state.SetLabel(std::string(band.Name) + ", per set of " + std::to_string(boards.size()));
}

BENCHMARK(BM_RateByTechniques)
    ->DenseRange(0, static_cast<int>(Bands.size()) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
