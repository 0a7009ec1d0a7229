#include "model/kelromap.h"
#include "model/random.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace {

struct Puzzle
{
    std::string_view name;
    std::string_view cells;
};

// Made for the benchmark from generated grids, graded by what the solver needs: singles only,
// then more and more trial steps, then a board the trial step cannot decide.
constexpr std::array Puzzles{
    Puzzle{"singles-36",
           "000826409100000005040001060004300050850070903901500600080004021000205036000683794"},
    Puzzle{"singles-24",
           "000900000460800010030500096600007800000018000003000620000700900700003000240000080"},
    Puzzle{"trials-1",
           "802000000005900001030700900000500000000030807000070340300002090000008000651000000"},
    Puzzle{"trials-3",
           "008000702060500000400020085005070100030800000000096000000002000900005020050034900"},
    Puzzle{"trials-5",
           "000302004001000000830000000000074008010500200400103600000000079060080420785000000"},
    Puzzle{"trials-7",
           "000400005190000700000000000000200090089000003007680020003040200006500007800060401"},
    Puzzle{"undecided",
           "000400005190000700000000000000200090089000003007680020003040200006500007800060400"},
};

CKelroMap boardOf(std::string_view cells)
{
    CKelroMap board;
    for (int cell = 0; cell < CellCount; ++cell) {
        const int digit = cells[cell] - '0';
        board.SetNumber(cell, digit);
        board.SetConst(cell, digit != 0 ? 1 : 0);
    }
    return board;
}

void BM_Recalc(benchmark::State &state)
{
    const Puzzle &puzzle = Puzzles[state.range(0)];
    CKelroMap board = boardOf(puzzle.cells);
    for (auto _ : state) {
        board.Recalc();
        benchmark::DoNotOptimize(board.GetEmptyCount());
    }
    state.SetLabel(std::string(puzzle.name));
}
BENCHMARK(BM_Recalc)->Arg(0)->Arg(5);

void BM_RecalcSolvedBoard(benchmark::State &state)
{
    CKelroMap board = boardOf(Puzzles[0].cells);
    board.AutoSolve();
    for (auto _ : state) {
        board.Recalc();
        benchmark::DoNotOptimize(board.IsComplete());
    }
}
BENCHMARK(BM_RecalcSolvedBoard);

// Each iteration starts from the puzzle again; the copy costs one Recalc.
void BM_FillAllForced(benchmark::State &state)
{
    const Puzzle &puzzle = Puzzles[state.range(0)];
    const CKelroMap start = boardOf(puzzle.cells);
    CKelroMap board;
    for (auto _ : state) {
        board.CopyFrom(start);
        benchmark::DoNotOptimize(board.FillAllForced());
    }
    state.SetLabel(std::string(puzzle.name));
}
BENCHMARK(BM_FillAllForced)->DenseRange(0, Puzzles.size() - 1);

void BM_AutoSolve(benchmark::State &state)
{
    const Puzzle &puzzle = Puzzles[state.range(0)];
    const CKelroMap start = boardOf(puzzle.cells);
    CKelroMap board;
    for (auto _ : state) {
        board.CopyFrom(start);
        benchmark::DoNotOptimize(board.AutoSolve());
    }
    state.SetLabel(std::string(puzzle.name));
}
BENCHMARK(BM_AutoSolve)->DenseRange(0, Puzzles.size() - 1);

void BM_MakeComplete(benchmark::State &state)
{
    SeedRandom(20240601);
    CKelroMap board;
    for (auto _ : state) {
        board.MakeComplete();
        benchmark::DoNotOptimize(board.IsComplete());
    }
}
BENCHMARK(BM_MakeComplete);

} // namespace

BENCHMARK_MAIN();
