// kelro-tool check against qqwing's solve-and-count on the same puzzles: the four difficulties
// qqwing itself grades, and the shipped 上級 collection. The ratio of the two medians of one run is
// the figure; qqwing is linked here only.

#include "collection/collectionfile.h"
#include "model/kelromap.h"
#include "tools/checkcommand.h"

#include <benchmark/benchmark.h>
#include <qqwing.hpp>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Cells = std::array<int, CellCount>;

constexpr int PuzzlesPerDifficulty = 40;
constexpr std::array DifficultyNames{"simple", "easy", "intermediate", "expert", "jokyu.kelro"};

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

const std::vector<Cells> &puzzleSet(int index)
{
    static const std::array<std::vector<Cells>, 5> sets{
        qqwingPuzzles(qqwing::SudokuBoard::SIMPLE),
        qqwingPuzzles(qqwing::SudokuBoard::EASY),
        qqwingPuzzles(qqwing::SudokuBoard::INTERMEDIATE),
        qqwingPuzzles(qqwing::SudokuBoard::EXPERT),
        shippedPuzzles(),
    };
    return sets[static_cast<std::size_t>(index)];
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
    state.SetLabel(std::string(DifficultyNames[state.range(0)]) + ", per set of " +
                   std::to_string(count));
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
    CKelroArc arc;
    for (const Cells &puzzle : cells) {
        *arc.Append(CKelro::Create())->GetMap() = boardOf(puzzle);
    }
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kelro-qqwing-" + std::to_string(::getpid()) +
                                                  "-" + std::to_string(state.range(0)) + ".kelro");
    if (WriteCollectionFile(arc, file, BoardSaveMode::SaveAll) != FileResult::Ok) {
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

BENCHMARK(BM_KelroCheck)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QqwingSolveCount)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
