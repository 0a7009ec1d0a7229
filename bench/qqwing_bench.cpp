// kelro-tool check against qqwing's solve-and-count on the same puzzles: the four difficulties
// qqwing itself grades, the shipped 上級 collection, and the community's rated puzzles by rating
// band, where each board is checked on its own and the mean and 99th percentile per board are the
// figures. The ratio of the medians of one run is the figure against qqwing; qqwing is linked here
// only.

#include "bench/ratedpuzzles.h"
#include "collection/collectionfile.h"
#include "model/kelromap.h"
#include "tools/checkcommand.h"

#include <benchmark/benchmark.h>
#include <qqwing.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Cells = std::array<int, CellCount>;

constexpr int PuzzlesPerDifficulty = 40;
constexpr std::array DifficultyNames{"simple", "easy", "intermediate", "expert", "jokyu.kelro"};

constexpr int FirstBandSet = static_cast<int>(DifficultyNames.size());

// qqwing's own generator and grading, seeded so that every run measures the same puzzles.
std::vector<Cells> qqwingPuzzles(qqwing::SudokuBoard::Difficulty wanted)
{
    std::srand(20261218u + static_cast<unsigned>(wanted));
    std::vector<Cells> puzzles;
    while (puzzles.size() < PuzzlesPerDifficulty) {
        qqwing::SudokuBoard board;
        board.setRecordHistory(true);
        board.generatePuzzle();
        board.solve();
        if (board.getDifficulty() != wanted) {
            continue;
        }
        Cells cells{};
        const int *given = board.getPuzzle();
        std::copy(given, given + CellCount, cells.begin());
        puzzles.push_back(cells);
    }
    return puzzles;
}

std::vector<Cells> shippedPuzzles()
{
    std::vector<Cells> puzzles;
    const CollectionRead read =
        ReadCollectionFile(std::string(KELRO_SAMPLES_DIR) + "/jokyu.kelro", BoardSaveMode::SaveAll);
    if (read.Result != FileResult::Ok) {
        return puzzles;
    }
    for (const CKelro *entry = read.Arc->GetFirst(); entry; entry = entry->GetNext()) {
        Cells cells{};
        for (int cell = 0; cell < CellCount; ++cell) {
            const CKelroMap &map = *entry->GetMap();
            cells[cell] = map.IsConst(cell) ? map.GetNumber(cell) : 0;
        }
        puzzles.push_back(cells);
    }
    return puzzles;
}

// The community's rated puzzles of a band.
std::vector<Cells> ratedCells(const RatingBand &band)
{
    std::vector<Cells> puzzles;
    for (const std::string &digits : ratedPuzzles(band)) {
        Cells cells{};
        for (int cell = 0; cell < CellCount; ++cell)
            cells[cell] = digits[cell] - '0';
        puzzles.push_back(cells);
    }
    return puzzles;
}

const std::vector<Cells> &puzzleSet(int index)
{
    static const std::vector<std::vector<Cells>> sets = [] {
        std::vector<std::vector<Cells>> made{
            qqwingPuzzles(qqwing::SudokuBoard::SIMPLE),
            qqwingPuzzles(qqwing::SudokuBoard::EASY),
            qqwingPuzzles(qqwing::SudokuBoard::INTERMEDIATE),
            qqwingPuzzles(qqwing::SudokuBoard::EXPERT),
            shippedPuzzles(),
        };
        for (const RatingBand &band : RatingBands)
            made.push_back(ratedCells(band));
        return made;
    }();
    return sets[static_cast<std::size_t>(index)];
}

std::string setName(int index)
{
    return index < FirstBandSet ? DifficultyNames[static_cast<std::size_t>(index)]
                                : RatingBands[static_cast<std::size_t>(index - FirstBandSet)].Name;
}

CKelroMap boardOf(const Cells &cells)
{
    CKelroMap board;
    for (int cell = 0; cell < CellCount; ++cell) {
        board.SetNumber(cell, cells[cell]);
        board.SetConst(cell, cells[cell] != 0 ? 1 : 0);
    }
    return board;
}

void labelSet(benchmark::State &state, std::size_t count)
{
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
    state.SetLabel(setName(static_cast<int>(state.range(0))) + ", per set of " +
                   std::to_string(count));
}

std::filesystem::path collectionOf(const std::vector<Cells> &cells, const std::string &name)
{
    CKelroArc arc;
    for (const Cells &puzzle : cells) {
        *arc.Append(CKelro::Create())->GetMap() = boardOf(puzzle);
    }
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("kelro-qqwing-" + std::to_string(::getpid()) + "-" + name + ".kelro");
    if (WriteCollectionFile(arc, file, BoardSaveMode::SaveAll) != FileResult::Ok) {
        return {};
    }
    return file;
}

// kelro-tool check of the set as a collection file: the command itself, from reading the file to
// the line it prints per board.
void BM_KelroCheck(benchmark::State &state)
{
    const std::vector<Cells> &cells = puzzleSet(static_cast<int>(state.range(0)));
    if (cells.empty()) {
        state.SkipWithError("no puzzles");
        return;
    }
    const std::filesystem::path file = collectionOf(cells, std::to_string(state.range(0)));
    if (file.empty()) {
        state.SkipWithError("cannot write the collection");
        return;
    }
    const std::vector<std::string> args{file.string()};
    std::ostringstream out;
    for (auto _ : state) {
        out.str({});
        if (RunCheckCommand(args, out) != 0) {
            state.SkipWithError("check failed");
            break;
        }
    }
    std::filesystem::remove(file);
    labelSet(state, cells.size());
}

// What qqwing --solve --count-solutions does for each puzzle.
void BM_QqwingSolveCount(benchmark::State &state)
{
    const std::vector<Cells> &cells = puzzleSet(static_cast<int>(state.range(0)));
    if (cells.empty()) {
        state.SkipWithError("no puzzles");
        return;
    }
    for (auto _ : state) {
        for (Cells puzzle : cells) {
            qqwing::SudokuBoard board;
            board.setPuzzle(puzzle.data());
            benchmark::DoNotOptimize(board.solve());
            benchmark::DoNotOptimize(board.countSolutions());
        }
    }
    labelSet(state, cells.size());
}

// kelro-tool check of each board of a rating band on its own, as the editor rates one board:
// the mean and the 99th percentile per board, in milliseconds.
void BM_KelroCheckPerBoard(benchmark::State &state)
{
    const int set = static_cast<int>(state.range(0));
    const std::vector<Cells> &cells = puzzleSet(set);
    if (cells.empty()) {
        state.SkipWithError("no puzzles");
        return;
    }
    std::vector<std::filesystem::path> files;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        files.push_back(collectionOf({cells[i]}, std::to_string(set) + "-" + std::to_string(i)));
        if (files.back().empty()) {
            state.SkipWithError("cannot write a collection");
            return;
        }
    }
    std::vector<double> times;
    std::ostringstream out;
    for (auto _ : state) {
        for (const std::filesystem::path &file : files) {
            const std::vector<std::string> args{file.string()};
            out.str({});
            const auto start = std::chrono::steady_clock::now();
            if (RunCheckCommand(args, out) != 0) {
                state.SkipWithError("check failed");
                break;
            }
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    for (const std::filesystem::path &file : files) {
        std::filesystem::remove(file);
    }
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times) {
        sum += t;
    }
    state.counters["mean_ms"] = times.empty() ? 0 : sum / static_cast<double>(times.size());
    state.counters["p99_ms"] =
        times.empty() ? 0 : times[std::min(times.size() - 1, times.size() * 99 / 100)];
    labelSet(state, cells.size());
}

constexpr int SetCount = FirstBandSet + static_cast<int>(RatingBands.size());

BENCHMARK(BM_KelroCheck)->DenseRange(0, SetCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QqwingSolveCount)->DenseRange(0, SetCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KelroCheckPerBoard)
    ->DenseRange(FirstBandSet, SetCount - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
