// What the editor's status pane costs per keystroke, what its worker spends on the level and
// rating, and what 唯一解にする costs per use.

#include "bench/shippedboards.h"
#include "model/boardline.h"
#include "model/solvers/exactsolver.h"
#include "model/solvers/givensuggestion.h"
#include "model/solvers/grading.h"
#include "settings/boardrater.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every board of a collection as its author types it: the givens one by one in reading order,
// each keystroke leaving the board the pane is computed for.
std::vector<CKelroMap> typedBoards(const std::vector<CKelroMap> &boards)
{
    std::vector<CKelroMap> typed;
    for (const CKelroMap &board : boards) {
        CKelroMap partial;
        for (int cell = 0; cell < CellCount; ++cell) {
            if (!board.IsConst(cell) || board.GetNumber(cell) == 0)
                continue;
            partial.SetNumber(cell, board.GetNumber(cell));
            partial.SetConst(cell, 1);
            typed.push_back(partial);
        }
    }
    return typed;
}

// Each board with one wrong given that breaks no rule at once: no solution, which the exact
// solver can only tell by searching to the end.
std::vector<CKelroMap> wrongGivenBoards(const std::vector<CKelroMap> &boards)
{
    std::vector<CKelroMap> wrong;
    for (const CKelroMap &board : boards) {
        CExactSolver solver;
        solver.Load(board);
        if (solver.CountSolutions(2) != 1)
            continue;
        for (int cell = 0; cell < CellCount; ++cell) {
            const std::int32_t others =
                board.GetCandidates(cell) & ~(1 << (solver.Solution()[cell] - 1));
            if (board.GetNumber(cell) != 0 || others == 0)
                continue;
            CKelroMap changed(board);
            changed.SetNumber(cell, std::countr_zero(std::uint32_t(others)) + 1);
            changed.SetConst(cell, 1);
            wrong.push_back(changed);
            break;
        }
    }
    return wrong;
}

// What the pane does on the window's thread per keystroke: the givens as a line to see whether
// they changed, then their solutions counted up to two. The slowest board is reported beside the
// mean.
void countSolutions(const CKelroMap &board)
{
    benchmark::DoNotOptimize(FormatBoardLine(board));
    CKelroMap puzzle(board);
    puzzle.ClearAnswers();
    benchmark::DoNotOptimize(CExactSolver::CountSolutions(puzzle, 2));
}

// What the worker does for a board with one solution: its solutions, its level and its rating.
void rateBoard(const CKelroMap &board)
{
    const std::atomic<bool> never{false};
    benchmark::DoNotOptimize(CBoardRater::Rate(board, never));
}

template<class Work>
void runStatus(benchmark::State &state, const std::vector<CKelroMap> &boards, Work work)
{
    if (boards.empty()) {
        state.SkipWithError("the shipped collection cannot be read");
        return;
    }
    // Each board's fastest run, so that a moment the shared machine gave to others does not count.
    std::vector<double> fastest(boards.size(), std::numeric_limits<double>::max());
    for (auto _ : state) {
        for (std::size_t i = 0; i < boards.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            work(boards[i]);
            const std::chrono::duration<double, std::micro> spent =
                std::chrono::steady_clock::now() - start;
            fastest[i] = std::min(fastest[i], spent.count());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(boards.size()));
    state.counters["slowest_board_us"] = *std::max_element(fastest.begin(), fastest.end());
}

void BM_StatusWhileTyping(benchmark::State &state)
{
    const std::string_view file = ShippedFiles[state.range(0)];
    const std::vector<CKelroMap> boards = typedBoards(shippedBoards(file));
    state.SetLabel(std::string(file) + ", per keystroke");
    runStatus(state, boards, countSolutions);
}
BENCHMARK(BM_StatusWhileTyping)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_RatingsOffTheWindow(benchmark::State &state)
{
    const std::string_view file = ShippedFiles[state.range(0)];
    state.SetLabel(std::string(file) + ", per board");
    runStatus(state, shippedBoards(file), rateBoard);
}
BENCHMARK(BM_RatingsOffTheWindow)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_StatusOfAWrongGiven(benchmark::State &state)
{
    const std::string_view file = ShippedFiles[state.range(0)];
    state.SetLabel(std::string(file) + " with one wrong given, per board");
    runStatus(state, wrongGivenBoards(shippedBoards(file)), countSolutions);
}
BENCHMARK(BM_StatusOfAWrongGiven)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// 唯一解にする on boards an author is still writing: the shipped boards with their last 4, 8 or
// 30 givens not typed yet (a few, many, or too many solutions to count), and the empty board.
void BM_SuggestGiven(benchmark::State &state)
{
    const int missing = static_cast<int>(state.range(0));
    std::vector<CKelroMap> boards;
    if (missing == CellCount) {
        boards.emplace_back();
    } else {
        for (const std::string_view file : ShippedFiles) {
            for (CKelroMap board : shippedBoards(file)) {
                for (int cell = CellCount - 1, left = missing; cell >= 0 && left > 0; --cell) {
                    if (board.IsConst(cell) && board.GetNumber(cell) != 0) {
                        board.SetNumber(cell, 0);
                        board.SetConst(cell, 0);
                        --left;
                    }
                }
                boards.push_back(board);
            }
        }
    }
    runStatus(state, boards,
              [](const CKelroMap &board) { benchmark::DoNotOptimize(SuggestGiven(board)); });
    state.SetLabel(missing == CellCount ? "empty board"
                                        : std::to_string(missing) + " givens missing, per board");
}
BENCHMARK(BM_SuggestGiven)->Arg(4)->Arg(8)->Arg(30)->Arg(CellCount)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
