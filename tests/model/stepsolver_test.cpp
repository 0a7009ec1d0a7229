#include "model/random.h"
#include "model/solvers/exactsolver.h"
#include "model/solvers/grading.h"
#include "model/solvers/hint.h"
#include "model/solvers/puzzlegenerator.h"
#include "model/solvers/stepsolver.h"
#include "tests/model/boardtestutil.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

BoardDigits stepDigits(std::string_view text)
{
    BoardDigits digits{};
    for (int cell = 0; cell < CellCount; ++cell)
        digits[cell] = static_cast<std::int8_t>(text[cell] == '.' ? 0 : text[cell] - '0');
    return digits;
}

} // namespace

// The trial stands behind every chain; on its own it still decides this board.
TEST(StepSolver, TrialNamesTheDigitsThatLeadToADeadEnd)
{
    CStepSolver solver;
    ASSERT_TRUE(solver.Load(stepDigits(
        "317645892200901053095203040030496020020317080000528030452769318173852964986134275")));
    SolvingStep step;
    ASSERT_TRUE(solver.FindTrial(step));
    ASSERT_EQ(step.Pattern, PatternTrial);
    EXPECT_EQ(step.Digits & ~step.DeadEndDigits, 1u << (4 - 1));
    EXPECT_NE(step.DeadEndDigits, 0);
    EXPECT_EQ(step.DeadEndDigits & (1u << (4 - 1)), 0);
}

TEST(StepSolver, KnownCandidatesCarryEliminationsOver)
{
    // Once the pointing step's candidates are gone from the notes, the engine moves on.
    const std::string_view board =
        "000053920060001304030407081003740009000308000700015003856179432974030018321084090";
    CStepSolver solver;
    ASSERT_TRUE(solver.Load(stepDigits(board)));
    const SolvingStep pointing = solver.FindStep();
    solver.Apply(pointing);
    DigitMasks known = solver.Masks();
    CStepSolver reloaded;
    ASSERT_TRUE(reloaded.Load(stepDigits(board), &known));
    const SolvingStep next = reloaded.FindStep();
    EXPECT_NE(next.Eliminations, pointing.Eliminations);
    EXPECT_TRUE(next.IsFound());
}

TEST(StepSolver, RefusesBoardsThatBreakTheRules)
{
    CStepSolver solver;
    EXPECT_FALSE(solver.Load(stepDigits("11" + std::string(79, '0'))));
    DigitMasks known{};
    known[0] = 0; // no notes: the rules' candidates
    EXPECT_TRUE(solver.Load(stepDigits(std::string(81, '0')), &known));
    EXPECT_EQ(solver.GetCandidates(0), 511);
}

TEST(StepSolver, FindsNothingOnAFullBoard)
{
    CStepSolver solver;
    ASSERT_TRUE(solver.Load(stepDigits(SolvedGrid)));
    EXPECT_TRUE(solver.IsComplete());
    EXPECT_FALSE(solver.FindStep().IsFound());
}

namespace {

// Puzzles beyond the automatic solver are rare for the generator, so a few are written out,
// public ones the community rates 8.0 to 9.0.
constexpr std::array<std::string_view, 4> BeyondPuzzles{
    "700005000205060430630000050500970000004502700000084005020000074073020506000600003",
    "000901000008060100030000060050000010200000003607010509400070005000000000096050420",
    "000805000005000900070106020030407060004000200500020004002080100350000092040000050",
    "600090001005000800010302090001020300000905000070010080069080270004060900000509000",
};

// Generated puzzles of the two lower levels and the written ones, made once for the suite.
const std::vector<std::pair<int, CKelroMap>> &generatedPuzzles()
{
    static const std::vector<std::pair<int, CKelroMap>> puzzles = [] {
        std::vector<std::pair<int, CKelroMap>> made;
        SeedRandom(2024);
        CPuzzleGenerator generator;
        for (int n = 0; n < 120; ++n) {
            CKelroMap board;
            if (generator.Generate(1 + n % 2, board))
                made.emplace_back(1 + n % 2, board);
        }
        for (std::string_view text : BeyondPuzzles)
            made.emplace_back(LevelBeyondAutoSolve, boardFromText(text));
        return made;
    }();
    return puzzles;
}

} // namespace

TEST(StepSolver, EveryStepKeepsTheBoardOnItsSolution)
{
    int steps = 0;
    for (const auto &[level, board] : generatedPuzzles()) {
        CExactSolver exact;
        exact.Load(board);
        ASSERT_EQ(exact.CountSolutions(), 1);
        const BoardDigits solution = exact.Solution();
        CStepSolver solver;
        ASSERT_TRUE(solver.Load(stepDigits(digitsOf(board))));
        for (SolvingStep step = solver.FindStep(); step.IsFound(); step = solver.FindStep()) {
            ++steps;
            if (step.PlaceCell >= 0) {
                ASSERT_EQ(step.PlaceDigit, solution[step.PlaceCell]) << PatternName(step.Pattern);
            }
            for (const Elimination &e : step.Eliminations) {
                ASSERT_NE(e.Digit, solution[e.Cell]) << PatternName(step.Pattern);
            }
            ASSERT_FALSE(step.PlaceCell < 0 && step.Eliminations.empty());
            solver.Apply(step);
        }
        for (int cell = 0; cell < CellCount; ++cell) {
            if (solver.GetNumber(cell) == 0) {
                EXPECT_TRUE(solver.GetCandidates(cell) & (1u << (solution[cell] - 1)));
            }
        }
    }
    EXPECT_GT(steps, 1000);
}

TEST(GradeByTechniques, AgreesWithTheLevels)
{
    for (const auto &[level, board] : generatedPuzzles()) {
        const int grade = GradeByTechniques(board);
        ASSERT_EQ(GradePuzzle(board).Level, level);
        switch (level) {
        case LevelForced:
            // A single always stands ready; a direct form of a pointing or a hidden pair rates
            // below a naked single and may come first.
            EXPECT_LE(RateByTechniques(board).Rating, 23);
            EXPECT_LE(grade, TechniqueSubset);
            break;
        case LevelAutoSolve:
            // The automatic solver's trial is a dynamic chain at most.
            EXPECT_GE(grade, TechniqueLockedCandidates);
            EXPECT_LE(grade, TechniqueDynamicChain);
            break;
        default:
            EXPECT_GE(grade, TechniqueLockedCandidates);
        }
    }
}

TEST(GradeByTechniques, GradesOnlyUniqueGivens)
{
    EXPECT_EQ(GradeByTechniques(boardFromText(std::string(81, '.'))), 0);
    EXPECT_EQ(GradeByTechniques(boardFromText("55" + std::string(79, '.'))), 0);
    EXPECT_EQ(GradeByTechniques(boardFromText(SolvedGrid)), TechniqueHiddenSingle);
    EXPECT_EQ(RateByTechniques(boardFromText("55" + std::string(79, '.'))).Rating, 0);
}

TEST(FindHint, ReportsWrongEntriesAndStepsWithoutThem)
{
    std::string text(SolvedGrid);
    text[0] = text[1] = text[2] = '.';
    CKelroMap board = boardFromText(text);
    board.PutNumber(0, SolvedGrid[1] - '0'); // wrong: the digit of the next cell
    const BoardHint hint = FindHint(board);
    EXPECT_EQ(hint.Check.Solutions, 1);
    EXPECT_EQ(hint.Check.Mistakes, std::vector<int>{0});
    ASSERT_TRUE(hint.Step.IsFound());
    EXPECT_EQ(hint.Step.PlaceCell, 0);
    EXPECT_EQ(hint.Step.PlaceDigit, SolvedGrid[0] - '0');
}

TEST(FindHint, ReadsTheNotesButNotAWrongOne)
{
    // No single anywhere by the rules alone.
    const CKelroMap board = boardFromText(
        "000053920060001304030407081003740009000308000700015003856179432974030018321084090");
    const EntryCheck check = CheckEntries(board);
    ASSERT_EQ(check.Solutions, 1);
    const int cell = 40;
    ASSERT_EQ(board.GetNumber(cell), 0);
    const auto right = static_cast<std::uint16_t>(1u << (check.Solution[cell] - 1));
    NoteMasks notes{};
    // A note that keeps only the right digit leaves a single: that cell, or one its removed
    // candidates leave alone in a unit.
    notes[cell] = right;
    BoardHint hint = FindHint(board, &notes);
    EXPECT_LE(hint.Step.Rating, FixedRatingOf(PatternNakedSingle));
    EXPECT_GE(hint.Step.PlaceCell, 0);
    // A note that lost the right digit counts as no note.
    notes[cell] = static_cast<std::uint16_t>(board.GetCandidates(cell) & ~right);
    hint = FindHint(board, &notes);
    EXPECT_EQ(hint.Step.Pattern, PatternDirectHiddenTriple);
}

TEST(FindHint, GivesNoStepOnABoardWithoutSolution)
{
    CKelroMap board = boardFromText("55" + std::string(79, '.'));
    const BoardHint hint = FindHint(board);
    EXPECT_EQ(hint.Check.Solutions, 0);
    EXPECT_FALSE(hint.Step.IsFound());
    EXPECT_TRUE(hint.Check.Mistakes.empty());
}

TEST(CheckEntries, CannotCheckWithoutUniqueSolution)
{
    CKelroMap board = boardFromText(std::string(81, '.'));
    board.PutNumber(0, 5);
    const EntryCheck check = CheckEntries(board);
    EXPECT_EQ(check.Solutions, 2);
    EXPECT_TRUE(check.Mistakes.empty());
}
