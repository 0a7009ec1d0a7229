#include "model/solvers/exactsolver.h"
#include "model/solvers/grading.h"
#include "tests/model/boardtestutil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Found with the generator and checked by hand against the game's fills.
constexpr std::string_view ForcedPuzzle =
    "000030870000580000208010030407001000603000109000200705060070902000068000034020000";
constexpr std::string_view TrialPuzzle =
    "006430000000500094200010006400600300000807000009003005800070002710008000000025600";
constexpr std::string_view BeyondPuzzle =
    "013002090000071005000900810070000008300298007800000030065003000700120000030700280";

// SolvedGrid with the four cells of a rectangle a b / b a spread over two boxes emptied: the two
// digits can swap, so two grids fit.
std::string twoSolutionBoard()
{
    std::string text(SolvedGrid);
    for (int r1 = 0; r1 < 9; ++r1) {
        for (int r2 = r1 + 1; r2 < 9; ++r2) {
            for (int c1 = 0; c1 < 9; ++c1) {
                for (int c2 = c1 + 1; c2 < 9; ++c2) {
                    const bool twoBoxes = (r1 / 3 == r2 / 3) != (c1 / 3 == c2 / 3);
                    if (twoBoxes && text[cellAt(r1, c1)] == text[cellAt(r2, c2)] &&
                        text[cellAt(r1, c2)] == text[cellAt(r2, c1)]) {
                        for (int cell :
                             {cellAt(r1, c1), cellAt(r1, c2), cellAt(r2, c1), cellAt(r2, c2)}) {
                            text[cell] = '.';
                        }
                        return text;
                    }
                }
            }
        }
    }
    return text;
}

struct GradeCase
{
    const char *Name;
    std::string Board;
    int Solutions;
    int Level;
};

class GradePuzzleCases : public ::testing::TestWithParam<GradeCase>
{};

} // namespace

TEST_P(GradePuzzleCases, GradesByTheGamesTechniques)
{
    const GradeCase &c = GetParam();
    const PuzzleGrade grade = GradePuzzle(boardFromText(c.Board));
    EXPECT_EQ(grade.Solutions, c.Solutions);
    EXPECT_EQ(grade.Level, c.Level);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, GradePuzzleCases,
    ::testing::Values(GradeCase{"SinglesOnly", std::string(ForcedPuzzle), 1, LevelForced},
                      GradeCase{"NeedsTrials", std::string(TrialPuzzle), 1, LevelAutoSolve},
                      GradeCase{"BeyondAutoSolve", std::string(BeyondPuzzle), 1,
                                LevelBeyondAutoSolve},
                      GradeCase{"CompleteGrid", std::string(SolvedGrid), 1, LevelForced},
                      GradeCase{"EmptyBoard", std::string(81, '.'), 2, LevelNotUnique},
                      GradeCase{"TwoSolutions", twoSolutionBoard(), 2, LevelNotUnique},
                      GradeCase{"DuplicateGivens", "55" + std::string(79, '.'), 0, LevelNotUnique}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(GradePuzzle, LevelsMatchWhatTheFillsAchieve)
{
    // The levels of the table, seen from the game's side.
    CKelroMap forced = boardFromText(ForcedPuzzle);
    forced.FillAllForced();
    EXPECT_TRUE(forced.IsComplete());

    CKelroMap trial = boardFromText(TrialPuzzle);
    trial.FillAllForced();
    EXPECT_FALSE(trial.IsComplete());
    trial.AutoSolve();
    EXPECT_TRUE(trial.IsComplete());

    CKelroMap beyond = boardFromText(BeyondPuzzle);
    beyond.AutoSolve();
    EXPECT_FALSE(beyond.IsComplete());
    EXPECT_FALSE(beyond.IsDeadEnd());
}

TEST(GradePuzzle, CountsOnlyTheGivens)
{
    // Correct entries of a player make a hard puzzle look easy; wrong ones make it unsolvable.
    CKelroMap board = boardFromText(BeyondPuzzle);
    CExactSolver solver;
    solver.Load(board);
    ASSERT_EQ(solver.CountSolutions(), 1);
    for (int cell = 0; cell < 40; ++cell) {
        if (board.GetNumber(cell) == 0) {
            board.SetNumber(cell, solver.Solution()[cell]);
        }
    }
    EXPECT_EQ(GradePuzzle(board).Level, LevelBeyondAutoSolve);

    CKelroMap wrong = boardFromText(ForcedPuzzle);
    wrong.SetNumber(0, 1);
    wrong.SetNumber(1, 1); // a duplicate among the entries
    EXPECT_EQ(GradePuzzle(wrong).Level, LevelForced);

    // Entries that complete a puzzle with too few givens do not make it unique.
    CKelroMap entered = boardFromText(twoSolutionBoard());
    for (int cell = 0; cell < CellCount; ++cell) {
        if (entered.GetNumber(cell) == 0) {
            entered.SetNumber(cell, SolvedGrid[cell] - '0');
        }
    }
    ASSERT_TRUE(entered.IsComplete());
    EXPECT_EQ(GradePuzzle(entered).Level, LevelNotUnique);
}

TEST(GradePuzzle, LeavesTheBoardAsItWas)
{
    CKelroMap board = boardFromText(TrialPuzzle);
    board.SetNumber(0, 7); // an entry
    board.SetNumber(2, 0);
    board.SetConst(2, 1); // a "?" mark
    const std::string digits = digitsOf(board);
    const std::string consts = constsOf(board);
    GradePuzzle(board);
    EXPECT_EQ(digitsOf(board), digits);
    EXPECT_EQ(constsOf(board), consts);
}

TEST(LevelOfUniqueBoard, TakesEntriesAsTheyStand)
{
    CKelroMap board = boardFromText(BeyondPuzzle);
    CExactSolver solver;
    solver.Load(board);
    ASSERT_EQ(solver.CountSolutions(), 1);
    ASSERT_TRUE(solver.CopySolutionTo(board));
    EXPECT_EQ(LevelOfUniqueBoard(board), LevelForced);
}
