#include "bench/shippedboards.h"
#include "model/solvers/exactsolver.h"
#include "model/solvers/grading.h"
#include "model/solvers/puzzlebatch.h"
#include "model/solvers/puzzlegenerator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Puzzle
{
    std::string_view Name;
    std::string_view Cells;
};

// Made for this benchmark, each with one solution. "search" ones were grown by mutating minimal
// puzzles towards the most search nodes of the exact solver (21 to 24 givens, not symmetric);
// "beyond" ones are symmetric 24-given boards of the generator that AutoSolve cannot finish.
constexpr std::array HardPuzzles{
    Puzzle{"search-21-beyond",
           "007080004006050300900004070000607003200000000000100400004000000000009000130000607"},
    Puzzle{"search-23",
           "000032058700400000300009000060001094000065002001004000000000640030010000180000000"},
    Puzzle{"search-24",
           "000009806000050010003018950200300000000090070050000100000040060800060005070500030"},
    Puzzle{"search-21a",
           "000006300400000600070850400051020009004000080000000000000079000040010000009002060"},
    Puzzle{"search-21b",
           "600401500020000030008005000000600070940000002800000000009000006000020001010307000"},
    Puzzle{"search-22",
           "409000000006708003003000000050200000000080470000600001000840000970000180005000600"},
    Puzzle{"beyond-24a",
           "020010050000080001900700002600004080003000900080200007500006009300020000060050020"},
    Puzzle{"beyond-24b",
           "300000040009007002040800003600002000050406010000700009400001030200600400070000001"},
    Puzzle{"beyond-24c",
           "760001040040900005000000700100300000006102400000007006009000000800009020070500089"},
};

BoardDigits digitsOf(std::string_view cells)
{
    BoardDigits digits{};
    for (int cell = 0; cell < CellCount; ++cell) {
        digits[cell] = static_cast<std::int8_t>(cells[cell] - '0');
    }
    return digits;
}

void BM_CountSolutionsShipped(benchmark::State &state)
{
    const std::string_view file = ShippedFiles[state.range(0)];
    const std::vector<CKelroMap> boards = shippedBoards(file);
    if (boards.empty()) {
        state.SkipWithError("the shipped collection cannot be read");
        return;
    }
    CExactSolver solver;
    for (auto _ : state) {
        for (const CKelroMap &board : boards) {
            solver.Load(board);
            benchmark::DoNotOptimize(solver.CountSolutions(2));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(boards.size()));
    state.SetLabel(std::string(file) + ", per collection of " + std::to_string(boards.size()));
}
BENCHMARK(BM_CountSolutionsShipped)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_CountSolutionsHard(benchmark::State &state)
{
    const Puzzle &puzzle = HardPuzzles[state.range(0)];
    CExactSolver solver;
    solver.Load(digitsOf(puzzle.Cells));
    if (solver.CountSolutions(2) != 1) {
        state.SkipWithError("the puzzle does not have one solution");
        return;
    }
    for (auto _ : state) {
        solver.Load(digitsOf(puzzle.Cells));
        benchmark::DoNotOptimize(solver.CountSolutions(2));
    }
    state.counters["nodes"] = static_cast<double>(solver.NodeCount());
    state.SetLabel(std::string(puzzle.Name));
}
BENCHMARK(BM_CountSolutionsHard)
    ->DenseRange(0, static_cast<int>(HardPuzzles.size()) - 1)
    ->Unit(benchmark::kMicrosecond);

// The empty board stops at the limit; a limit of 1000 walks a large part of the tree.
void BM_CountSolutionsEmptyBoard(benchmark::State &state)
{
    CExactSolver solver;
    solver.Load(BoardDigits{});
    for (auto _ : state) {
        benchmark::DoNotOptimize(solver.CountSolutions(static_cast<int>(state.range(0))));
    }
}
BENCHMARK(BM_CountSolutionsEmptyBoard)->Arg(2)->Arg(1000)->Unit(benchmark::kMicrosecond);

// What kelro-tool check spends per board: the count and the game's own fills.
void BM_GradePuzzleShipped(benchmark::State &state)
{
    const std::string_view file = ShippedFiles[state.range(0)];
    const std::vector<CKelroMap> boards = shippedBoards(file);
    if (boards.empty()) {
        state.SkipWithError("the shipped collection cannot be read");
        return;
    }
    for (auto _ : state) {
        for (const CKelroMap &board : boards) {
            benchmark::DoNotOptimize(GradePuzzle(board).Level);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(boards.size()));
    state.SetLabel(std::string(file) + ", per collection of " + std::to_string(boards.size()));
}
BENCHMARK(BM_GradePuzzleShipped)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// One new puzzle per iteration, each from its own seed, by level and symmetry (0 point, 1 mirror,
// 2 none). Level 3 needs thousands of attempts, so its time varies from puzzle to puzzle: the
// median of single runs is the figure to quote, and time/attempt what one attempt costs.
void BM_GeneratePuzzle(benchmark::State &state)
{
    const int level = static_cast<int>(state.range(0));
    static std::uint64_t seed = 1;
    CPuzzleGenerator generator;
    generator.SetSymmetry(static_cast<PuzzleSymmetry>(state.range(1)));
    double attempts = 0;
    double givens = 0;
    for (auto _ : state) {
        generator.Seed(seed++);
        CKelroMap board;
        if (!generator.Generate(level, board)) {
            state.SkipWithError("no puzzle within the attempt budget");
            return;
        }
        attempts += generator.AttemptsUsed();
        givens += CellCount - board.GetEmptyCount();
    }
    state.counters["attempts"] = benchmark::Counter(attempts, benchmark::Counter::kAvgIterations);
    state.counters["givens"] = benchmark::Counter(givens, benchmark::Counter::kAvgIterations);
    // Seconds per attempt, which the report shows with its SI prefix (133.6us).
    state.counters["time/attempt"] =
        benchmark::Counter(attempts, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GeneratePuzzle)->ArgsProduct({{1, 2}, {0, 1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneratePuzzle)
    ->ArgsProduct({{3}, {0, 1, 2}})
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// What the new-collection dialog waits for: ten boards of the top level on the threads the game
// would use, wall-clock time.
void BM_GenerateTenBeyondAutoSolve(benchmark::State &state)
{
    static std::uint64_t seed = 1000;
    for (auto _ : state) {
        CPuzzleBatch batch({LevelBeyondAutoSolve, 10, PuzzleSymmetry::Point, seed++},
                           static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(batch.TakeBoards().size());
    }
    state.SetLabel(std::to_string(state.range(0)) + " threads");
}
BENCHMARK(BM_GenerateTenBeyondAutoSolve)
    ->Arg(DefaultPuzzleThreads())
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
