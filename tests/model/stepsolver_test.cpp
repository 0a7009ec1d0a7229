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

struct StepCase
{
    const char *Name;
    std::string_view Board;
    StepPattern Pattern;
    int PlaceCell;
    int PlaceDigit;
    std::vector<Elimination> Eliminations;
};

class FirstStep : public ::testing::TestWithParam<StepCase>
{};

} // namespace

// Boards found on the way through generated puzzles, at the point where the named technique is
// the easiest one left.
TEST_P(FirstStep, IsTheEasiestTechniqueLeft)
{
    const StepCase &c = GetParam();
    CStepSolver solver;
    ASSERT_TRUE(solver.Load(stepDigits(c.Board)));
    const SolvingStep step = solver.FindStep();
    EXPECT_EQ(PatternName(step.Pattern), PatternName(c.Pattern));
    EXPECT_EQ(step.PlaceCell, c.PlaceCell);
    EXPECT_EQ(step.PlaceDigit, c.PlaceDigit);
    EXPECT_EQ(step.Eliminations, c.Eliminations);
    EXPECT_FALSE(step.Cells.empty());
    // What the step rests on are candidates of the board as it stands.
    ASSERT_FALSE(step.Candidates.empty());
    for (const CellDigit &candidate : step.Candidates)
        EXPECT_TRUE(solver.GetCandidates(candidate.Cell) & (1u << (candidate.Digit - 1)));
    EXPECT_GT(step.Rating, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Techniques, FirstStep,
    ::testing::Values(
        StepCase{
            "NakedSingle",
            "000050920060000304030400081000740009000308000700015000850009030904000010021080000",
            PatternNakedSingle,
            64,
            7,
            {}},
        StepCase{
            "HiddenSingleBox",
            "000050920060000304030400081000740009000308000700015000856009030974000010321080000",
            PatternHiddenSingleBox,
            5,
            3,
            {}},
        StepCase{
            "HiddenSingleRow",
            "300406100000005036060030700435829617192657003080314592003000070020500300009703001",
            PatternHiddenSingleRow,
            7,
            2,
            {}},
        StepCase{
            "HiddenSingleColumn",
            "000053920060001304030407081003740009000308000700015003856179432974030010321084090",
            PatternHiddenSingleColumn,
            71,
            8,
            {}},
        StepCase{
            "Pointing",
            "000053920060001304030407081003740009000308000700015003856179432974030018321084090",
            PatternPointing,
            -1,
            0,
            {{38, 9}, {47, 9}}},
        StepCase{
            "Claiming",
            "300406120000005036060030700435829617192657003080314592003000070020500300009703201",
            PatternClaiming,
            -1,
            0,
            {{2, 7}, {9, 7}, {11, 7}}},
        StepCase{
            "NakedPair",
            "905761800100249500207853109501000200874312956320005401400537600603020705752006304",
            PatternNakedPair,
            -1,
            0,
            {{49, 9}}},
        StepCase{
            "HiddenPair",
            "001908720028710000709020831682301570107000308003807012930080107210070080876105200",
            PatternHiddenPair,
            -1,
            0,
            {{68, 4}, {68, 6}, {76, 4}}},
        StepCase{
            "NakedTriple",
            "437859162156324000289761534003010080800203000070080300708032615000000043300100900",
            PatternNakedTriple,
            -1,
            0,
            {{66, 9}, {68, 7}, {77, 7}}},
        StepCase{
            "HiddenTriple",
            "000600002082053706400102059250701963390500271671239584040307008723810095800005007",
            PatternHiddenTriple,
            -1,
            0,
            {{0, 1}, {4, 4}, {4, 8}}},
        StepCase{
            "XWing",
            "087420010001860007050719030124008765569247080873156492090674050700081600010002070",
            PatternXWing,
            -1,
            0,
            {{9, 4}, {71, 4}}},
        StepCase{
            "Swordfish",
            "983100246671243008524986173402738601817602430306010827248360710730821064160000382",
            PatternSwordfish,
            -1,
            0,
            {{76, 5}, {50, 5}, {77, 5}}},
        StepCase{
            "Trial",
            "317645892200901053095203040030496020020317080000528030452769318173852964986134275",
            PatternTrial,
            10,
            4,
            {}}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(StepSolver, TrialNamesTheDigitsThatLeadToADeadEnd)
{
    CStepSolver solver;
    ASSERT_TRUE(solver.Load(stepDigits(
        "317645892200901053095203040030496020020317080000528030452769318173852964986134275")));
    const SolvingStep step = solver.FindStep();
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

// Puzzles beyond the automatic solver are rare for the generator, so a few are written out: the
// first four give way to the trial, the last two need search.
constexpr std::array<std::string_view, 6> BeyondPuzzles{
    "007080004006050300900004070000607003200000000000100400004000000000009000130000607",
    "020010050000080001900700002600004080003000900080200007500006009300020000060050020",
    "300000040009007002040800003600002000050406010000700009400001030200600400070000001",
    "013002090000071005000900810070000008300298007800000030065003000700120000030700280",
    "100007090030020008009600500005300900010080002600004000300000010040000007007000300",
    "000000012000000003002300400001800005060070800000009000008500000900040500470006000",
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
            EXPECT_LE(grade, TechniqueHiddenSingle);
            EXPECT_GE(grade, TechniqueNakedSingle);
            break;
        case LevelAutoSolve:
            EXPECT_GE(grade, TechniqueLockedCandidates);
            EXPECT_LE(grade, TechniqueTrial);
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
    EXPECT_EQ(GradeByTechniques(boardFromText(SolvedGrid)), TechniqueNakedSingle);
    // A board nothing up to the trial solves needs search.
    EXPECT_EQ(
        GradeByTechniques(boardFromText(
            "100000002090400050006000700050903000000070000000850040700000600030009080002000001")),
        TechniqueSearch);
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
    // The board of the pointing case: no single anywhere by the rules alone.
    const CKelroMap board = boardFromText(
        "000053920060001304030407081003740009000308000700015003856179432974030018321084090");
    const EntryCheck check = CheckEntries(board);
    ASSERT_EQ(check.Solutions, 1);
    const int cell = 40;
    ASSERT_EQ(board.GetNumber(cell), 0);
    const auto right = static_cast<std::uint16_t>(1u << (check.Solution[cell] - 1));
    NoteMasks notes{};
    // A note that keeps only the right digit makes that cell a single.
    notes[cell] = right;
    BoardHint hint = FindHint(board, &notes);
    EXPECT_EQ(hint.Step.Pattern, PatternNakedSingle);
    EXPECT_EQ(hint.Step.PlaceCell, cell);
    // A note that lost the right digit counts as no note.
    notes[cell] = static_cast<std::uint16_t>(board.GetCandidates(cell) & ~right);
    hint = FindHint(board, &notes);
    EXPECT_EQ(hint.Step.Pattern, PatternPointing);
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
