#include "tests/model/boardtestutil.h"

#include "model/random.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

// A partial board whose cells are all told apart: givens and entries, digits and "?" marks.
CKelroMap mixedBoard()
{
    CKelroMap board = boardFromText("53..7...."
                                    "6..195..."
                                    ".98....6."
                                    "8...6...3"
                                    "4..8.3..1"
                                    "7...2...6"
                                    ".6....28."
                                    "...419..5"
                                    "....8..79");
    board.PutNumber(cellAt(0, 2), 4);
    board.PutNumber(cellAt(8, 0), 3);
    board.SetConst(cellAt(4, 4), 1); // a "?" mark
    return board;
}

void expectSameCells(const CKelroMap &a, const CKelroMap &b)
{
    EXPECT_EQ(digitsOf(a), digitsOf(b));
    EXPECT_EQ(constsOf(a), constsOf(b));
}

// Each transform as a map from a target cell to the source cell it takes digit and flag from.
struct MoveCase
{
    const char *name;
    std::function<void(CKelroMap &)> apply;
    std::function<int(int row, int column)> source;

    friend void PrintTo(const MoveCase &c, std::ostream *os) { *os << c.name; }
};

class TransformMoveTest : public testing::TestWithParam<MoveCase>
{};

TEST_P(TransformMoveTest, MovesDigitsAndFlagsTogether)
{
    const CKelroMap before = mixedBoard();
    CKelroMap board = before;
    GetParam().apply(board);
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const int from = GetParam().source(row, column);
            EXPECT_EQ(board.GetNumber(cellAt(row, column)), before.GetNumber(from));
            EXPECT_EQ(board.IsConst(cellAt(row, column)), before.IsConst(from));
        }
    }
    EXPECT_EQ(board.GetEmptyCount(), before.GetEmptyCount());
    // Derived values follow the moved digits.
    const CKelroMap recalculated(board);
    for (int cell = 0; cell < CellCount; ++cell) {
        EXPECT_EQ(board.GetCandidates(cell), recalculated.GetCandidates(cell));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, TransformMoveTest,
    testing::Values(MoveCase{"Rotate", [](CKelroMap &b) { b.Rotate(); },
                             [](int r, int c) { return cellAt(8 - c, r); }},
                    MoveCase{"FlipHorizontal", [](CKelroMap &b) { b.FlipHorizontal(); },
                             [](int r, int c) { return cellAt(r, 8 - c); }},
                    MoveCase{"FlipVertical", [](CKelroMap &b) { b.FlipVertical(); },
                             [](int r, int c) { return cellAt(8 - r, c); }},
                    MoveCase{"SwapRowsAcrossBands", [](CKelroMap &b) { b.SwapRows(0, 5); },
                             [](int r, int c) {
                                 return cellAt(r == 0 ? 5 : r == 5 ? 0 : r, c);
                             }},
                    MoveCase{"SwapColumns", [](CKelroMap &b) { b.SwapColumns(2, 7); },
                             [](int r, int c) { return cellAt(r, c == 2   ? 7
                                                                 : c == 7 ? 2
                                                                          : c); }},
                    MoveCase{"SwapRowsSame", [](CKelroMap &b) { b.SwapRows(4, 4); },
                             [](int r, int c) { return cellAt(r, c); }},
                    MoveCase{"SwapColumnsSame", [](CKelroMap &b) { b.SwapColumns(3, 3); },
                             [](int r, int c) { return cellAt(r, c); }}),
    [](const testing::TestParamInfo<MoveCase> &info) { return std::string(info.param.name); });

struct RepeatCase
{
    const char *name;
    std::function<void(CKelroMap &)> apply;
    int timesToIdentity;

    friend void PrintTo(const RepeatCase &c, std::ostream *os) { *os << c.name; }
};

class TransformRepeatTest : public testing::TestWithParam<RepeatCase>
{};

TEST_P(TransformRepeatTest, RepeatingRestoresBoard)
{
    const CKelroMap before = mixedBoard();
    CKelroMap board = before;
    for (int i = 0; i < GetParam().timesToIdentity; ++i) {
        GetParam().apply(board);
    }
    expectSameCells(board, before);
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, TransformRepeatTest,
    testing::Values(RepeatCase{"Rotate", [](CKelroMap &b) { b.Rotate(); }, 4},
                    RepeatCase{"FlipHorizontal", [](CKelroMap &b) { b.FlipHorizontal(); }, 2},
                    RepeatCase{"FlipVertical", [](CKelroMap &b) { b.FlipVertical(); }, 2},
                    RepeatCase{"SwapNumbers", [](CKelroMap &b) { b.SwapNumbers(3, 7); }, 2},
                    RepeatCase{"SwapRows", [](CKelroMap &b) { b.SwapRows(0, 2); }, 2},
                    RepeatCase{"SwapColumns", [](CKelroMap &b) { b.SwapColumns(1, 8); }, 2}),
    [](const testing::TestParamInfo<RepeatCase> &info) { return std::string(info.param.name); });

TEST(TransformTest, RotateMovesTopLeftToTopRight)
{
    CKelroMap board;
    board.SetNumber(0, 7);
    board.SetConst(0, 1);
    board.Rotate();
    EXPECT_EQ(board.GetNumber(8), 7);
    EXPECT_EQ(board.IsConst(8), 1);
    EXPECT_EQ(board.GetNumber(0), 0);
    EXPECT_EQ(board.IsConst(0), 0);
}

TEST(TransformTest, SwapNumbersKeepsGivenFlagsInPlace)
{
    CKelroMap board = mixedBoard();
    const CKelroMap before = board;
    board.SwapNumbers(3, 7);
    EXPECT_EQ(constsOf(board), constsOf(before));
    for (int cell = 0; cell < CellCount; ++cell) {
        const int old = before.GetNumber(cell);
        EXPECT_EQ(board.GetNumber(cell), old == 3 ? 7 : old == 7 ? 3 : old);
    }
    EXPECT_EQ(board.GetNumber(1), 7);
    EXPECT_EQ(board.IsConst(1), 1);
}

TEST(TransformTest, SwapNumbersOfEqualOrInvalidDigitsChangesNothing)
{
    CKelroMap board = mixedBoard();
    const CKelroMap before = board;
    board.SwapNumbers(5, 5);
    board.SwapNumbers(0, 5);
    board.SwapNumbers(5, 10);
    expectSameCells(board, before);
}

TEST(TransformTest, SwapsOfLinesOutsideBoardChangeNothing)
{
    CKelroMap board = mixedBoard();
    const CKelroMap before = board;
    board.SwapRows(-1, 3);
    board.SwapRows(2, 9);
    board.SwapColumns(9, 0);
    expectSameCells(board, before);
}

TEST(TransformTest, ValidCompleteBoardStaysValidUnderShapeKeepingTransforms)
{
    const std::vector<std::function<void(CKelroMap &)>> transforms{
        [](CKelroMap &b) { b.Rotate(); },       [](CKelroMap &b) { b.FlipHorizontal(); },
        [](CKelroMap &b) { b.FlipVertical(); }, [](CKelroMap &b) { b.SwapNumbers(2, 9); },
        [](CKelroMap &b) { b.SwapRows(3, 5); }, [](CKelroMap &b) { b.SwapColumns(6, 8); },
    };
    CKelroMap board = boardFromText(SolvedGrid);
    for (const auto &transform : transforms) {
        transform(board);
        EXPECT_EQ(board.IsComplete(), 1);
        EXPECT_EQ(board.GetCompletedNumbers(), AllDigits);
    }
}

TEST(TransformTest, SwappingRowsAcrossBandsBreaksBoxes)
{
    CKelroMap board = boardFromText(SolvedGrid);
    board.SwapRows(0, 5);
    EXPECT_EQ(board.IsDeadEnd(), 1);
    EXPECT_EQ(board.IsComplete(), 0);
    EXPECT_EQ(board.GetCompletedNumbers(), 0);
}

bool holdsEveryDigitOnce(const CKelroMap &board, const std::vector<int> &cells)
{
    std::set<int> digits;
    for (int cell : cells) {
        digits.insert(board.GetNumber(cell));
    }
    return digits == std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
}

// Checks the grid against the rules directly rather than through the board's own summary.
void expectValidCompleteGivens(const CKelroMap &board)
{
    EXPECT_EQ(board.IsComplete(), 1);
    EXPECT_EQ(board.GetEmptyCount(), 0);
    for (int cell = 0; cell < CellCount; ++cell) {
        EXPECT_EQ(board.IsConst(cell), 1);
    }
    for (int i = 0; i < 9; ++i) {
        std::vector<int> row, column, box;
        for (int j = 0; j < 9; ++j) {
            row.push_back(cellAt(i, j));
            column.push_back(cellAt(j, i));
            box.push_back(cellAt(i / 3 * 3 + j / 3, i % 3 * 3 + j % 3));
        }
        EXPECT_TRUE(holdsEveryDigitOnce(board, row)) << "row " << i;
        EXPECT_TRUE(holdsEveryDigitOnce(board, column)) << "column " << i;
        EXPECT_TRUE(holdsEveryDigitOnce(board, box)) << "box " << i;
    }
}

TEST(MakeCompleteTest, NewBoardBecomesValidCompleteGivens)
{
    std::set<std::string> grids;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        CKelroMap board;
        board.MakeComplete();
        expectValidCompleteGivens(board);
        grids.insert(digitsOf(board));
    }
    EXPECT_GT(grids.size(), 25u);
}

TEST(MakeCompleteTest, SameSeedGivesSameBoard)
{
    SeedRandom(42);
    CKelroMap first;
    first.MakeComplete();
    SeedRandom(42);
    CKelroMap second;
    second.MakeComplete();
    EXPECT_EQ(digitsOf(first), digitsOf(second));
}

// The search's first fill reads the masks the board had before; whatever they were, the result
// must still be a valid complete board.
TEST(MakeCompleteTest, WorksOverAnyEarlierBoard)
{
    std::string duplicated(SolvedGrid);
    duplicated[0] = '3';
    for (std::string_view earlier :
         {SolvedGrid, std::string_view(duplicated), std::string_view("..1234567..8........")}) {
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            SeedRandom(seed);
            CKelroMap board = boardFromText(earlier, false);
            board.MakeComplete();
            expectValidCompleteGivens(board);
        }
    }
}

TEST(MakeCompleteTest, RepeatedCallsOnOneBoardStayComplete)
{
    SeedRandom(9);
    CKelroMap board;
    for (int i = 0; i < 20; ++i) {
        board.MakeComplete();
        expectValidCompleteGivens(board);
    }
}

} // namespace
