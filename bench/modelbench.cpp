#include "model/boardgeometry.h"
#include "model/kelromap.h"
#include "model/random.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace {

struct Puzzle
{
    std::string_view Name;
    std::string_view Cells;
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
    CKelroMap board = boardOf(puzzle.Cells);
    for (auto _ : state) {
        board.Recalc();
        benchmark::DoNotOptimize(board.GetEmptyCount());
    }
    state.SetLabel(std::string(puzzle.Name));
}
BENCHMARK(BM_Recalc)->Arg(0)->Arg(5);

// The peer of BM_Recalc: the recalculation as a plain scalar loop, every filled cell narrowing its
// own mask and its 20 peers', with the same outputs.
struct PlainBoard
{
    std::array<std::int32_t, CellCount> Number{};
    std::array<std::int32_t, CellCount> Candidates{};
    std::int32_t DeadEnd = 0;
    std::int32_t Complete = 0;
    std::int32_t EmptyCount = 0;
    std::int32_t CompletedNumbers = 0;

    void Recalc()
    {
        Candidates.fill(AllDigits);
        std::array<int, 10> tally{};
        for (int cell = 0; cell < CellCount; ++cell) {
            const int digit = Number[cell];
            ++tally[digit];
            if (digit == 0) {
                continue;
            }
            const std::int32_t bit = std::int32_t{1} << (digit - 1);
            Candidates[cell] &= bit;
            for (int peer : BoardGeometry::Peers[cell]) {
                Candidates[peer] &= ~bit;
            }
        }
        DeadEnd = 0;
        for (const std::int32_t mask : Candidates) {
            DeadEnd |= mask == 0;
        }
        EmptyCount = tally[0];
        Complete = !DeadEnd && EmptyCount == 0;
        CompletedNumbers = 0;
        for (int digit = 1; digit <= 9 && !DeadEnd; ++digit) {
            CompletedNumbers |= tally[digit] == 9 ? 1 << (digit - 1) : 0;
        }
    }
};

void BM_RecalcPlainScalar(benchmark::State &state)
{
    const Puzzle &puzzle = Puzzles[state.range(0)];
    PlainBoard board;
    for (int cell = 0; cell < CellCount; ++cell) {
        board.Number[cell] = puzzle.Cells[cell] - '0';
    }
    for (auto _ : state) {
        board.Recalc();
        benchmark::DoNotOptimize(board.Candidates.data());
        benchmark::DoNotOptimize(board.EmptyCount);
    }
    state.SetLabel(std::string(puzzle.Name));
}
BENCHMARK(BM_RecalcPlainScalar)->Arg(0)->Arg(5);

void BM_RecalcSolvedBoard(benchmark::State &state)
{
    CKelroMap board = boardOf(Puzzles[0].Cells);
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
    const CKelroMap start = boardOf(puzzle.Cells);
    CKelroMap board;
    for (auto _ : state) {
        board.CopyFrom(start);
        benchmark::DoNotOptimize(board.FillAllForced());
    }
    state.SetLabel(std::string(puzzle.Name));
}
BENCHMARK(BM_FillAllForced)->DenseRange(0, Puzzles.size() - 1);

void BM_AutoSolve(benchmark::State &state)
{
    const Puzzle &puzzle = Puzzles[state.range(0)];
    const CKelroMap start = boardOf(puzzle.Cells);
    CKelroMap board;
    for (auto _ : state) {
        board.CopyFrom(start);
        benchmark::DoNotOptimize(board.AutoSolve());
    }
    state.SetLabel(std::string(puzzle.Name));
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
