#include "model/exactsolver.h"
#include "model/grading.h"
#include "model/puzzlegenerator.h"
#include "model/random.h"
#include "tests/model/boardtestutil.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct GeneratedCase
{
    int level;
    std::uint64_t seed;
};

// Each puzzle is made once and shared by the tests of its case: the top level takes a while.
class GeneratedPuzzle : public ::testing::TestWithParam<GeneratedCase>
{
protected:
    void SetUp() override
    {
        static std::map<std::uint64_t, CKelroMap> made;
        auto found = made.find(GetParam().seed);
        if (found == made.end()) {
            SeedRandom(GetParam().seed);
            CPuzzleGenerator generator;
            CKelroMap board;
            ASSERT_TRUE(generator.Generate(GetParam().level, board));
            found = made.emplace(GetParam().seed, board).first;
        }
        puzzle = found->second;
    }

    CKelroMap puzzle;
};

CKelroMap withoutPair(const CKelroMap &board, int cell)
{
    CKelroMap smaller(board);
    for (int each : {cell, 80 - cell}) {
        smaller.SetNumber(each, 0);
        smaller.SetConst(each, 0);
    }
    return smaller;
}

} // namespace

TEST_P(GeneratedPuzzle, HasOneSolutionAndTheLevelAskedFor)
{
    const PuzzleGrade grade = GradePuzzle(puzzle);
    EXPECT_EQ(grade.Solutions, 1);
    EXPECT_EQ(grade.Level, GetParam().level);
}

TEST_P(GeneratedPuzzle, GivensAreSymmetricUnderAHalfTurn)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        EXPECT_EQ(puzzle.GetNumber(cell) != 0, puzzle.GetNumber(80 - cell) != 0) << cell;
        EXPECT_EQ(puzzle.IsConst(cell), puzzle.GetNumber(cell) != 0 ? 1 : 0) << cell;
    }
    EXPECT_GT(puzzle.GetEmptyCount(), 40);
}

TEST_P(GeneratedPuzzle, NoPairCanBeTakenAwayWithinTheLevel)
{
    const int level = GetParam().level;
    for (int cell = 0; cell <= 40; ++cell) {
        if (puzzle.GetNumber(cell) == 0) {
            continue;
        }
        const PuzzleGrade grade = GradePuzzle(withoutPair(puzzle, cell));
        EXPECT_TRUE(grade.Solutions != 1 || grade.Level > level) << "pair at " << cell;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, GeneratedPuzzle,
                         ::testing::Values(GeneratedCase{1, 11}, GeneratedCase{1, 12},
                                           GeneratedCase{2, 21}, GeneratedCase{2, 22},
                                           GeneratedCase{3, 10}),
                         [](const auto &info) {
                             return "Level" + std::to_string(info.param.level) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

TEST(PuzzleGenerator, SameSeedGivesTheSamePuzzles)
{
    auto twoPuzzles = [](std::uint64_t seed) {
        SeedRandom(seed);
        CPuzzleGenerator generator;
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
    SeedRandom(1);
    CPuzzleGenerator generator(2);
    CKelroMap board = boardFromText(SolvedGrid);
    EXPECT_FALSE(generator.Generate(LevelBeyondAutoSolve, board));
    EXPECT_EQ(generator.AttemptsUsed(), 2);
    EXPECT_EQ(digitsOf(board), SolvedGrid);
}
