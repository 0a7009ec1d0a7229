#include "model/kelromap.h"
#include "model/solvers/exactsolver.h"
#include "model/solvers/grading.h"
#include "model/solvers/trialsolver.h"
#include "tests/model/boardtestutil.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>

namespace {

// Random minimal puzzles: a complete board thinned out cell by cell while one solution stays.
CKelroMap minimalPuzzle(std::mt19937 &random)
{
    CKelroMap board;
    board.MakeComplete();
    std::array<int, CellCount> order{};
    for (int cell = 0; cell < CellCount; ++cell) {
        order[cell] = cell;
    }
    std::shuffle(order.begin(), order.end(), random);
    for (int cell : order) {
        const int digit = board.GetNumber(cell);
        board.SetNumber(cell, 0);
        if (CExactSolver::CountSolutions(board, 2) != 1) {
            board.SetNumber(cell, digit);
        }
    }
    return board;
}

} // namespace

// The generator trusts both answers without asking AutoSolve; here AutoSolve checks them on
// many boards, hard ones included, and knowing the solution changes neither.
TEST(TrialSolver, BoundsAutoSolveFromBothSides)
{
    std::mt19937 random(4);
    int beyond = 0;
    for (int i = 0; i < 400; ++i) {
        const CKelroMap puzzle = minimalPuzzle(random);
        const int level = LevelOfUniqueBoard(puzzle);
        const BoardDigits digits = DigitsOf(puzzle);
        if (!SolvesBySinglesAndTrials(digits, TrialRefutation::AnySingles)) {
            EXPECT_EQ(level, LevelBeyondAutoSolve) << digitsOf(puzzle);
        }
        if (SolvesBySinglesAndTrials(digits, TrialRefutation::NakedSingles)) {
            EXPECT_LE(level, LevelAutoSolve) << digitsOf(puzzle);
        }
        CExactSolver solver;
        solver.Load(puzzle);
        ASSERT_EQ(solver.CountSolutions(), 1);
        for (TrialRefutation refutation :
             {TrialRefutation::AnySingles, TrialRefutation::NakedSingles}) {
            EXPECT_EQ(SolvesBySinglesAndTrials(digits, solver.Solution(), refutation),
                      SolvesBySinglesAndTrials(digits, refutation))
                << digitsOf(puzzle);
        }
        beyond += level == LevelBeyondAutoSolve ? 1 : 0;
    }
    RecordProperty("beyond", beyond);
}

TEST(TrialSolver, KnownPuzzles)
{
    struct Case
    {
        std::string_view Cells;
        bool Any;
        bool Naked;
    };
    const Case cases[] = {
        // solved by singles alone
        {"000030870000580000208010030407001000603000109000200705060070902000068000034020000", true,
         true},
        // needs a trial
        {"006430000000500094200010006400600300000807000009003005800070002710008000000025600", true,
         true},
        // beyond AutoSolve
        {"013002090000071005000900810070000008300298007800000030065003000700120000030700280", false,
         false},
    };
    for (const Case &c : cases) {
        const BoardDigits digits = DigitsOf(boardFromText(c.Cells));
        EXPECT_EQ(SolvesBySinglesAndTrials(digits, TrialRefutation::AnySingles), c.Any) << c.Cells;
        EXPECT_EQ(SolvesBySinglesAndTrials(digits, TrialRefutation::NakedSingles), c.Naked)
            << c.Cells;
    }
}

TEST(TrialSolver, ABoardThatBreaksTheRulesIsNotSolved)
{
    BoardDigits digits{};
    digits[0] = 5;
    digits[1] = 5;
    EXPECT_FALSE(SolvesBySinglesAndTrials(digits, TrialRefutation::AnySingles));
    EXPECT_FALSE(SolvesBySinglesAndTrials(digits, TrialRefutation::NakedSingles));
}
