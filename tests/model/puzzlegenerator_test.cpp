#include "model/random.h"
#include "model/solvers/exactsolver.h"
#include "model/solvers/grading.h"
#include "model/solvers/puzzlebatch.h"
#include "model/solvers/puzzlegenerator.h"
#include "tests/model/boardtestutil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <tuple>

namespace {

struct GeneratedCase
{
    int Level;
    PuzzleSymmetry Symmetry;
    std::uint64_t Seed;
};

int imageOf(PuzzleSymmetry symmetry, int cell)
{
    switch (symmetry) {
    case PuzzleSymmetry::Point:
        return 80 - cell;
    case PuzzleSymmetry::Mirror:
        return cellAt(cell / 9, 8 - cell % 9);
    case PuzzleSymmetry::None:
        break;
    }
    return cell;
}

std::string caseName(const GeneratedCase &c)
{
    const char *names[] = {"Point", "Mirror", "None"};
    return "Level" + std::to_string(c.Level) + names[static_cast<int>(c.Symmetry)] + "Seed" +
           std::to_string(c.Seed);
}

// Each puzzle is made once and shared by the tests of its case: the top level takes a while.
class GeneratedPuzzle : public ::testing::TestWithParam<GeneratedCase>
{
protected:
    void SetUp() override
    {
        static std::map<std::tuple<int, int, std::uint64_t>, CKelroMap> made;
        const GeneratedCase &c = GetParam();
        const auto key = std::make_tuple(c.Level, static_cast<int>(c.Symmetry), c.Seed);
        auto found = made.find(key);
        if (found == made.end()) {
            CPuzzleGenerator generator;
            generator.Seed(c.Seed);
            generator.SetSymmetry(c.Symmetry);
            CKelroMap board;
            ASSERT_TRUE(generator.Generate(c.Level, board));
            found = made.emplace(key, board).first;
        }
        puzzle = found->second;
    }

    CKelroMap withoutOrbit(int cell) const
    {
        CKelroMap smaller(puzzle);
        for (int each : {cell, imageOf(GetParam().Symmetry, cell)}) {
            smaller.SetNumber(each, 0);
            smaller.SetConst(each, 0);
        }
        return smaller;
    }

    CKelroMap puzzle;
};

} // namespace

TEST_P(GeneratedPuzzle, HasOneSolutionAndTheLevelAskedFor)
{
    const PuzzleGrade grade = GradePuzzle(puzzle);
    EXPECT_EQ(grade.Solutions, 1);
    EXPECT_EQ(grade.Level, GetParam().Level);
}

TEST_P(GeneratedPuzzle, GivensFollowTheSymmetry)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        const int image = imageOf(GetParam().Symmetry, cell);
        EXPECT_EQ(puzzle.GetNumber(cell) != 0, puzzle.GetNumber(image) != 0) << cell;
        EXPECT_EQ(puzzle.IsConst(cell), puzzle.GetNumber(cell) != 0 ? 1 : 0) << cell;
    }
    EXPECT_GT(puzzle.GetEmptyCount(), 40);
}

TEST_P(GeneratedPuzzle, NoGivenCanBeTakenAwayWithinTheLevel)
{
    const int level = GetParam().Level;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (puzzle.GetNumber(cell) == 0 || imageOf(GetParam().Symmetry, cell) < cell) {
            continue;
        }
        const PuzzleGrade grade = GradePuzzle(withoutOrbit(cell));
        EXPECT_TRUE(grade.Solutions != 1 || grade.Level > level) << "given at " << cell;
    }
}

// Several seeds of the top level for each symmetry: its search has the most to go wrong.
const GeneratedCase GeneratedCases[] = {
    {1, PuzzleSymmetry::Point, 11},  {1, PuzzleSymmetry::Mirror, 12},
    {1, PuzzleSymmetry::None, 13},   {2, PuzzleSymmetry::Point, 21},
    {2, PuzzleSymmetry::Mirror, 22}, {2, PuzzleSymmetry::None, 23},
    {3, PuzzleSymmetry::Point, 32},  {3, PuzzleSymmetry::Point, 4},
    {3, PuzzleSymmetry::Point, 77},  {3, PuzzleSymmetry::Mirror, 15},
    {3, PuzzleSymmetry::Mirror, 3},  {3, PuzzleSymmetry::Mirror, 58},
    {3, PuzzleSymmetry::None, 10},   {3, PuzzleSymmetry::None, 41},
};

INSTANTIATE_TEST_SUITE_P(Levels, GeneratedPuzzle, ::testing::ValuesIn(GeneratedCases),
                         [](const auto &info) { return caseName(info.param); });

TEST(PuzzleGenerator, SameSeedGivesTheSamePuzzles)
{
    auto twoPuzzles = [](std::uint64_t seed) {
        CPuzzleGenerator generator;
        generator.Seed(seed);
        CKelroMap first;
        CKelroMap second;
        EXPECT_TRUE(generator.Generate(2, first));
        EXPECT_TRUE(generator.Generate(1, second));
        return digitsOf(first) + digitsOf(second);
    };
    const std::string once = twoPuzzles(5);
    EXPECT_EQ(twoPuzzles(5), once);
    EXPECT_NE(twoPuzzles(6), once);
}

// A generator remembers what it learnt about its complete board; nothing of an earlier run may
// carry over into the puzzle that a seed gives.
TEST(PuzzleGenerator, SeedGivesTheSameTopLevelPuzzleAfterAnotherRun)
{
    auto puzzle = [](CPuzzleGenerator &generator, std::uint64_t seed) {
        generator.Seed(seed);
        CKelroMap board;
        EXPECT_TRUE(generator.Generate(LevelBeyondAutoSolve, board));
        return digitsOf(board);
    };
    for (PuzzleSymmetry symmetry : {PuzzleSymmetry::Point, PuzzleSymmetry::Mirror}) {
        CPuzzleGenerator fresh;
        fresh.SetSymmetry(symmetry);
        CPuzzleGenerator used;
        used.SetSymmetry(symmetry);
        puzzle(used, 8);
        EXPECT_EQ(puzzle(used, 9), puzzle(fresh, 9));
    }
}

TEST(PuzzleGenerator, SeedingTheGamesGeneratorFirstRepeatsTheOutput)
{
    auto puzzle = [] {
        SeedRandom(3);
        CPuzzleGenerator generator;
        CKelroMap board;
        EXPECT_TRUE(generator.Generate(1, board));
        return digitsOf(board);
    };
    EXPECT_EQ(puzzle(), puzzle());
}

TEST(PuzzleGenerator, RefusesALevelOutsideOneToThree)
{
    CPuzzleGenerator generator;
    for (int level : {-1, 0, 4}) {
        CKelroMap board = boardFromText(SolvedGrid);
        EXPECT_FALSE(generator.Generate(level, board)) << level;
        EXPECT_EQ(generator.AttemptsUsed(), 0);
        EXPECT_EQ(digitsOf(board), SolvedGrid);
    }
}

TEST(PuzzleGenerator, GivesUpWhenTheBudgetIsSpent)
{
    // Boards beyond AutoSolve are rare enough that two attempts do not find one.
    CPuzzleGenerator generator(2);
    generator.Seed(1);
    CKelroMap board = boardFromText(SolvedGrid);
    EXPECT_FALSE(generator.Generate(LevelBeyondAutoSolve, board));
    EXPECT_EQ(generator.AttemptsUsed(), 2);
    EXPECT_FALSE(generator.WasCancelled());
    EXPECT_EQ(digitsOf(board), SolvedGrid);
}

TEST(PuzzleGenerator, StopsAtOnceWhenCancelled)
{
    std::atomic<bool> cancel{true};
    CPuzzleGenerator generator;
    generator.SetCancelFlag(&cancel);
    CKelroMap board = boardFromText(SolvedGrid);
    EXPECT_FALSE(generator.Generate(LevelBeyondAutoSolve, board));
    EXPECT_TRUE(generator.WasCancelled());
    EXPECT_EQ(generator.AttemptsUsed(), 0);
    EXPECT_EQ(digitsOf(board), SolvedGrid);

    cancel = false;
    EXPECT_TRUE(generator.Generate(LevelForced, board));
    EXPECT_FALSE(generator.WasCancelled());
}

namespace {

std::vector<std::string> batchDigits(const PuzzleRequest &request, int threads)
{
    CPuzzleBatch batch(request, threads);
    std::vector<std::string> boards;
    for (const CPuzzleBatch::Board &board : batch.TakeBoards()) {
        boards.push_back(digitsOf(*board.Map));
    }
    EXPECT_TRUE(batch.Done());
    EXPECT_FALSE(batch.Failed());
    return boards;
}

} // namespace

TEST(PuzzleBatch, GivesTheSameBoardsOnAnyNumberOfThreads)
{
    const PuzzleRequest request{2, 6, PuzzleSymmetry::Mirror, 99};
    const std::vector<std::string> alone = batchDigits(request, 1);
    ASSERT_EQ(alone.size(), 6u);
    EXPECT_EQ(batchDigits(request, 4), alone);
    EXPECT_NE(alone[0], alone[1]);
    for (const std::string &digits : alone) {
        EXPECT_EQ(GradePuzzle(boardFromText(digits)).Level, 2) << digits;
    }
}

TEST(PuzzleBatch, CancelKeepsTheBoardsFinishedSoFar)
{
    // Level 1 boards are made in well under a millisecond; the top level takes far longer, so
    // a run that asks for a thousand of them is cut short whatever the machine.
    CPuzzleBatch batch({LevelBeyondAutoSolve, 1000, PuzzleSymmetry::Point, 7}, 2);
    batch.Cancel();
    const std::vector<CPuzzleBatch::Board> boards = batch.TakeBoards();
    EXPECT_TRUE(batch.Done());
    EXPECT_FALSE(batch.Failed());
    EXPECT_LT(boards.size(), 1000u);
    EXPECT_EQ(static_cast<int>(boards.size()), batch.Made());
    for (const CPuzzleBatch::Board &board : boards) {
        EXPECT_EQ(GradePuzzle(*board.Map).Level, LevelBeyondAutoSolve);
    }
}

TEST(PuzzleBatch, BoardSeedsDifferByIndexAndRun)
{
    EXPECT_NE(BoardSeed(1, 0), BoardSeed(1, 1));
    EXPECT_NE(BoardSeed(1, 0), BoardSeed(2, 0));
    EXPECT_EQ(BoardSeed(5, 3), BoardSeed(5, 3));
}
