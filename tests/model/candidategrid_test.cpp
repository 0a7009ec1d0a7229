#include "model/candidategrid.h"
#include "model/random.h"
#include "tests/model/boardtestutil.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>

namespace {

using Digits = CCandidateGrid::Digits;

Digits digitsFrom(const CKelroMap &board)
{
    Digits digits{};
    for (int cell = 0; cell < CellCount; ++cell) {
        digits[cell] = static_cast<std::int8_t>(board.GetNumber(cell));
    }
    return digits;
}

// A complete board with some cells emptied at random: always consistent, often not unique.
CKelroMap randomPartialBoard(int keepPercent)
{
    CKelroMap board;
    board.MakeComplete();
    for (int cell = 0; cell < CellCount; ++cell) {
        if (RandomDraw(100) >= keepPercent) {
            board.SetNumber(cell, 0);
            board.SetConst(cell, 0);
        }
    }
    return board;
}

} // namespace

TEST(CandidateGrid, CandidatesAfterLoadMatchTheBoardModel)
{
    SeedRandom(3);
    for (int round = 0; round < 50; ++round) {
        const CKelroMap board = randomPartialBoard(20 + round);
        CCandidateGrid grid;
        ASSERT_TRUE(grid.Load(digitsFrom(board)));
        EXPECT_EQ(grid.EmptyCount(), board.GetEmptyCount());
        for (int cell = 0; cell < CellCount; ++cell) {
            const std::int32_t expected =
                board.GetNumber(cell) == 0 ? board.GetCandidates(cell) : 0;
            ASSERT_EQ(grid.GetCandidates(cell), expected) << "round " << round << " cell " << cell;
        }
    }
}

TEST(CandidateGrid, SinglesReachWhatFillAllForcedReaches)
{
    // On a consistent board every forced placement is compatible with every other, so the
    // order of the game's scan does not matter: the generator relies on this.
    SeedRandom(4);
    for (int round = 0; round < 200; ++round) {
        CKelroMap board = randomPartialBoard(25 + round % 30);
        CCandidateGrid grid;
        ASSERT_TRUE(grid.Load(digitsFrom(board)));
        ASSERT_TRUE(grid.Propagate());
        board.FillAllForced();
        ASSERT_EQ(grid.Values(), digitsFrom(board)) << "round " << round;
    }
}

TEST(CandidateGrid, LoadRefusesBoardsThatBreakTheRules)
{
    const std::string empty(CellCount, '.');
    for (const std::string &text : {"77" + empty.substr(2), // same digit in a row
                                    ".12345678" + empty.substr(9, 9) + "9" + empty.substr(19)}) {
        CCandidateGrid grid;
        EXPECT_FALSE(grid.Load(digitsFrom(boardFromText(text)))) << text;
    }
    Digits outOfRange{};
    outOfRange[5] = 10;
    CCandidateGrid grid;
    EXPECT_FALSE(grid.Load(outOfRange));
    outOfRange[5] = -1;
    EXPECT_FALSE(grid.Load(outOfRange));
}

TEST(CandidateGrid, PropagateFindsADigitWithoutPlaceAndAFullBoardTakesNothing)
{
    CCandidateGrid grid;
    // Row 0 needs a 1, but the 1s of rows 1 and 2 close the left and middle boxes to it and the
    // right third of the row is full.
    ASSERT_TRUE(grid.Load(digitsFrom(boardFromText("......234"
                                                   "1........"
                                                   "...1....." +
                                                   std::string(54, '.')))));
    EXPECT_FALSE(grid.Propagate());

    CCandidateGrid solved;
    ASSERT_TRUE(solved.Load(digitsFrom(boardFromText(SolvedGrid))));
    EXPECT_TRUE(solved.Propagate());
    EXPECT_EQ(solved.FewestCandidatesCell(), -1);
    EXPECT_FALSE(solved.Place(0, 5)); // a filled cell takes no digit
}

TEST(CandidateGrid, FewestCandidatesCellHasNoMoreThanAnyOther)
{
    SeedRandom(5);
    for (int round = 0; round < 100; ++round) {
        CCandidateGrid grid;
        ASSERT_TRUE(grid.Load(digitsFrom(randomPartialBoard(10 + round % 40))));
        const int chosen = grid.FewestCandidatesCell();
        ASSERT_GE(chosen, 0);
        const int count = std::popcount(static_cast<unsigned>(grid.GetCandidates(chosen)));
        ASSERT_GT(count, 0);
        for (int cell = 0; cell < CellCount; ++cell) {
            if (grid.GetNumber(cell) == 0) {
                ASSERT_LE(count, std::popcount(static_cast<unsigned>(grid.GetCandidates(cell))))
                    << "round " << round << " cell " << cell;
            }
        }
    }
}
