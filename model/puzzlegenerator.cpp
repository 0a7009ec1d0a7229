#include "model/puzzlegenerator.h"

#include "model/grading.h"
#include "model/kelromap.h"
#include "model/random.h"

#include <array>
#include <utility>

namespace {

// Cell c and its partner 80 - c under a half turn; the centre cell 40 is its own partner.
constexpr int PairCount = 41;
// One complete board serves several attempts, each with its own order of removal: making the
// board costs about as much as an attempt.
constexpr int AttemptsPerSolution = 16;

std::array<int, PairCount> shuffledPairs()
{
    std::array<int, PairCount> pairs{};
    for (int i = 0; i < PairCount; ++i)
        pairs[i] = i;
    for (int i = PairCount - 1; i > 0; --i)
        std::swap(pairs[i], pairs[RandomDraw(i + 1)]);
    return pairs;
}

// On a board with one solution, singles placed in any order reach the same end as FillAllForced:
// each only adds information. The bit boards get there much faster.
bool solvedBySingles(const CCandidateGrid::Digits &puzzle)
{
    CCandidateGrid grid;
    return grid.Load(puzzle) && grid.Propagate() && grid.EmptyCount() == 0;
}

// The digits alone are enough to grade a board; the given flags go on the puzzle that is kept.
CKelroMap boardOf(const CCandidateGrid::Digits &puzzle)
{
    CKelroMap board;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (puzzle[cell] != 0)
            board.SetNumber(cell, puzzle[cell]);
    }
    return board;
}

void markGivens(CKelroMap &board)
{
    for (int cell = 0; cell < CellCount; ++cell)
        board.SetConst(cell, board.GetNumber(cell) != 0 ? 1 : 0);
}

} // namespace

CPuzzleGenerator::CPuzzleGenerator(int maxAttempts)
    : MaxAttempts(maxAttempts)
{}

bool CPuzzleGenerator::Generate(int level, CKelroMap &board)
{
    Attempts = 0;
    if (level < LevelForced || level > LevelBeyondAutoSolve)
        return false;
    while (Attempts < MaxAttempts) {
        if (Attempts % AttemptsPerSolution == 0)
            NewSolution();
        ++Attempts;
        if (HasLevel(level, RemovePairs(level), board))
            return true;
    }
    return false;
}

void CPuzzleGenerator::NewSolution()
{
    CKelroMap complete;
    complete.MakeComplete();
    for (int cell = 0; cell < CellCount; ++cell)
        Solution[cell] = static_cast<std::int8_t>(complete.GetNumber(cell));
}

CPuzzleGenerator::Digits CPuzzleGenerator::RemovePairs(int level)
{
    Digits puzzle = Solution;
    for (int cell : shuffledPairs()) {
        const int partner = 80 - cell;
        puzzle[cell] = 0;
        puzzle[partner] = 0;
        if (!StaysWithin(level, puzzle)) {
            puzzle[cell] = Solution[cell];
            puzzle[partner] = Solution[partner];
        }
    }
    return puzzle;
}

// Whether the puzzle still has one solution and, below the top level, is no harder than asked.
bool CPuzzleGenerator::StaysWithin(int level, const Digits &puzzle)
{
    Solver.Load(puzzle);
    if (Solver.CountSolutions(2) != 1)
        return false;
    if (level == LevelBeyondAutoSolve || solvedBySingles(puzzle))
        return true;
    return level == LevelAutoSolve && LevelOfUniqueBoard(boardOf(puzzle)) == LevelAutoSolve;
}

bool CPuzzleGenerator::HasLevel(int level, const Digits &puzzle, CKelroMap &board) const
{
    if (level != LevelForced && solvedBySingles(puzzle))
        return false;
    CKelroMap candidate = boardOf(puzzle);
    if (LevelOfUniqueBoard(candidate) != level)
        return false;
    markGivens(candidate);
    board.CopyFrom(candidate);
    return true;
}
