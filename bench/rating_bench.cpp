// The rating as the editor's pane asks for it: RateByTechniques of one board, each board of the
// community's rated puzzles timed on its own, by rating band and over the whole set. The figures
// are the mean and 99th percentile per board and the share rated within 50 ms.

#include "model/kelromap.h"
#include "model/solvers/grading.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Bands of the community's rating, in tenths: from the first up to below the second.
struct RatingBand
{
    const char *Name;
    int Low;
    int High;
};
constexpr std::array Bands{
    RatingBand{"rated 1.0-2.9", 10, 30}, RatingBand{"rated 3.0-4.9", 30, 50},
    RatingBand{"rated 5.0-6.4", 50, 65}, RatingBand{"rated 6.5-7.4", 65, 75},
    RatingBand{"rated 7.5-8.4", 75, 85}, RatingBand{"rated 8.5 and up", 85, 1000},
    RatingBand{"all rated", 0, 1000},
};

std::vector<CKelroMap> ratedBoards(const RatingBand &band)
{
    std::vector<CKelroMap> boards;
    std::ifstream in(KELRO_RATED_PUZZLES);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string hash, digits;
        double rating = 0;
        if (line.starts_with('#') || !(fields >> hash >> digits >> rating) || digits.size() != 81)
            continue;
        const int tenths = static_cast<int>(std::lround(rating * 10));
        if (tenths < band.Low || tenths >= band.High)
            continue;
        CKelroMap board;
        for (int cell = 0; cell < CellCount; ++cell) {
            board.SetNumber(cell, digits[cell] - '0');
            board.SetConst(cell, digits[cell] != '0' ? 1 : 0);
        }
        boards.push_back(board);
    }
    return boards;
}

void BM_RateByTechniques(benchmark::State &state)
{
    const RatingBand &band = Bands[static_cast<std::size_t>(state.range(0))];
    const std::vector<CKelroMap> boards = ratedBoards(band);
    if (boards.empty()) {
        state.SkipWithError("no rated puzzles");
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        for (const CKelroMap &board : boards) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(RateByTechniques(board));
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times)
        sum += t;
    const auto within = std::upper_bound(times.begin(), times.end(), 50.0) - times.begin();
    const double count = static_cast<double>(times.size());
    state.counters["mean_ms"] = sum / count;
    state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    state.counters["max_ms"] = times.back();
    state.counters["within_50ms_pct"] = 100 * static_cast<double>(within) / count;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(boards.size()));
    state.SetLabel(std::string(band.Name) + ", per set of " + std::to_string(boards.size()));
}

BENCHMARK(BM_RateByTechniques)
    ->DenseRange(0, static_cast<int>(Bands.size()) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
