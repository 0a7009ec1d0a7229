#include "tests/model/boardtestutil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Puzzles with one solution each, graded by what the solver needs.
constexpr std::string_view SinglesPuzzle =
    "000826409100000005040001060004300050850070903901500600080004021000205036000683794";
constexpr std::string_view SinglesSolution =
    "375826419169437285248951367724369158856172943931548672683794521497215836512683794";
constexpr std::string_view TrialPuzzle =
    "000400005190000700000000000000200090089000003007680020003040200006500007800060401";
constexpr std::string_view TrialSolution =
    "728496315194325786635871942461237598289154673357689124513748269946512837872963451";

std::string transposed(std::string_view text)
{
    std::string result(CellCount, '.');
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            result[cellAt(column, row)] = text[cellAt(row, column)];
        }
    }
    return result;
}

std::string emptyText()
{
    return std::string(CellCount, '.');
}

// In row 0 the 1 can only go to cell 0 and the 9 only to cells 0 and 1: the 1s stand in columns
// 1 and 2 and in boxes 1 and 2, the 9s in column 2 and boxes 1 and 2.
std::string staleMaskBoard()
{
    std::string text = emptyText();
    for (auto [row, column, digit] : {std::tuple{3, 1, '1'},
                                      {6, 2, '1'},
                                      {1, 4, '1'},
                                      {2, 7, '1'},
                                      {7, 2, '9'},
                                      {2, 4, '9'},
                                      {1, 7, '9'}}) {
        text[cellAt(row, column)] = digit;
    }
    return text;
}

enum class LineKind
{
    Rows,
    Columns
};

void PrintTo(LineKind kind, std::ostream *os)
{
    *os << (kind == LineKind::Rows ? "Rows" : "Columns");
}

class UnitFillStaleMaskTest : public testing::TestWithParam<LineKind>
{};

// The pass that puts the 1 into cell 0 still counts cell 0 for the 9, so the 9 waits for the next.
TEST_P(UnitFillStaleMaskTest, DigitWithTwoStaleCandidatesWaitsForNextPass)
{
    const bool rows = GetParam() == LineKind::Rows;
    CKelroMap board = boardFromText(rows ? staleMaskBoard() : transposed(staleMaskBoard()));
    const int first = 0;
    const int second = rows ? cellAt(0, 1) : cellAt(1, 0);
    const auto fill = [&] { return rows ? board.FillRowForced() : board.FillColumnForced(); };

    EXPECT_EQ(fill(), FillRemaining);
    EXPECT_EQ(board.GetNumber(first), 1);
    EXPECT_EQ(board.GetNumber(second), 0);

    EXPECT_EQ(fill(), FillRemaining);
    EXPECT_EQ(board.GetNumber(second), 9);
    EXPECT_EQ(board.IsDeadEnd(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnitFillStaleMaskTest,
                         testing::Values(LineKind::Rows, LineKind::Columns));

TEST(FillTest, BoxFillPlacesOnlyPlaceOfDigitInBox)
{
    // Box 0: the 5 is barred from every cell but 0 by the 5s of rows 1 and 2 and columns 1 and 2.
    std::string text = emptyText();
    text[cellAt(1, 4)] = '5';
    text[cellAt(2, 7)] = '5';
    text[cellAt(4, 1)] = '5';
    text[cellAt(7, 2)] = '5';
    CKelroMap board = boardFromText(text);
    EXPECT_EQ(board.FillBoxForced(), FillRemaining);
    EXPECT_EQ(board.GetNumber(0), 5);
}

TEST(FillTest, RowPassPlacementIsSeenByFollowingColumnPass)
{
    // Cell 0 is the only place for the 1 in row 0 and in column 0; the 9 of column 0 can go to
    // cells 0 and 9. Once the row pass has put the 1 into cell 0, the column pass puts the 9 into
    // cell 9; the column pass alone counts cell 0's stale mask for the 9 and places nothing there.
    std::string text = emptyText();
    for (auto [row, column, digit] : {std::tuple{3, 1, '1'},
                                      {6, 2, '1'},
                                      {1, 4, '1'},
                                      {2, 7, '1'},
                                      {4, 1, '9'},
                                      {7, 2, '9'},
                                      {2, 4, '9'}}) {
        text[cellAt(row, column)] = digit;
    }
    CKelroMap rowsThenColumns = boardFromText(text);
    rowsThenColumns.FillRowForced();
    rowsThenColumns.FillColumnForced();
    EXPECT_EQ(rowsThenColumns.GetNumber(0), 1);
    EXPECT_EQ(rowsThenColumns.GetNumber(9), 9);

    CKelroMap columnsOnly = boardFromText(text);
    columnsOnly.FillColumnForced();
    EXPECT_EQ(columnsOnly.GetNumber(0), 1);
    EXPECT_EQ(columnsOnly.GetNumber(9), 0);
}

TEST(FillTest, CellFillUsesMasksFromBeforeThePass)
{
    // Cells 0 and 1 both have only the 9: row 0 holds 1..7 and box 0 the 8.
    std::string text = "..1234567..8" + std::string(CellCount - 12, '.');
    CKelroMap board = boardFromText(text);
    ASSERT_EQ(board.GetCandidates(0), 256);
    ASSERT_EQ(board.GetCandidates(1), 256);
    EXPECT_EQ(board.FillCellForced(), FillDeadEnd);
    EXPECT_EQ(board.GetNumber(0), 9);
    EXPECT_EQ(board.GetNumber(1), 9);
    EXPECT_EQ(board.IsDeadEnd(), 1);
}

TEST(FillTest, SinglePassFillsReportCompletion)
{
    std::string text(SolvedGrid);
    text[40] = '.';
    for (auto fill : {&CKelroMap::FillBoxForced, &CKelroMap::FillRowForced,
                      &CKelroMap::FillColumnForced, &CKelroMap::FillCellForced}) {
        CKelroMap board = boardFromText(text);
        EXPECT_EQ((board.*fill)(), FillComplete);
        EXPECT_EQ(digitsOf(board), SolvedGrid);
    }
}

TEST(FillTest, FillAllPlacesHiddenSingleOfBoxOnly)
{
    // Cell 0 has candidates 1 5 8 9; the 5 has other places in row 0 and column 0, but none in
    // box 0, whose other cells are filled or see the 5 of row 1.
    std::string text = emptyText();
    text[1] = '6';
    text[2] = '7';
    text[cellAt(1, 4)] = '5';
    text[cellAt(2, 0)] = '2';
    text[cellAt(2, 1)] = '3';
    text[cellAt(2, 2)] = '4';
    CKelroMap rowsAndColumns = boardFromText(text);
    rowsAndColumns.FillRowForced();
    rowsAndColumns.FillColumnForced();
    ASSERT_EQ(rowsAndColumns.GetNumber(0), 0);

    CKelroMap board = boardFromText(text);
    ASSERT_EQ(board.GetCandidates(0), 1 | 16 | 128 | 256);
    EXPECT_NE(board.FillAllForced(), FillDeadEnd);
    EXPECT_EQ(board.GetNumber(0), 5);
}

TEST(FillTest, FillAllOnEmptyBoardPlacesNothing)
{
    CKelroMap board;
    EXPECT_EQ(board.FillAllForced(), FillRemaining);
    EXPECT_EQ(board.GetEmptyCount(), 81);
}

TEST(FillTest, FillAllOnFullBoardReportsComplete)
{
    CKelroMap valid = boardFromText(SolvedGrid);
    EXPECT_EQ(valid.FillAllForced(), FillComplete);
    // A full board with a duplicate has nothing to place, so it also reports 1.
    CKelroMap duplicate = boardFromText(SolvedGrid);
    duplicate.SetNumber(0, 3);
    EXPECT_EQ(duplicate.FillAllForced(), FillComplete);
    EXPECT_EQ(duplicate.IsDeadEnd(), 1);
}

TEST(FillTest, FillAllOnDeadEndWithNothingToPlaceReportsRemaining)
{
    CKelroMap board = boardFromText("11" + std::string(CellCount - 2, '.'));
    ASSERT_EQ(board.IsDeadEnd(), 1);
    EXPECT_EQ(board.FillAllForced(), FillRemaining);
    EXPECT_EQ(board.GetEmptyCount(), 79);
}

TEST(FillTest, FillAllStopsAtPlacementThatLeadsToDeadEnd)
{
    // Cell 0 gets the 9 first (column 0 is scanned first), which leaves cell 1 with nothing.
    CKelroMap board = boardFromText("..1234567..8" + std::string(CellCount - 12, '.'));
    EXPECT_EQ(board.FillAllForced(), FillDeadEnd);
    EXPECT_EQ(board.GetNumber(0), 9);
    EXPECT_EQ(board.GetNumber(1), 0);
    EXPECT_EQ(board.IsDeadCell(1), 1);
}

TEST(FillTest, FillAllScansColumnByColumn)
{
    // Cells 1 and 9 both have only the 9 and share box 0: whichever is filled first leaves the
    // other dead. Column 0 comes first, so cell 9 gets it.
    std::string text = emptyText();
    text[0] = '8';
    for (int i = 0; i < 7; ++i) {
        text[cellAt(0, 2 + i)] = static_cast<char>('1' + i);
        text[cellAt(2 + i, 0)] = static_cast<char>('1' + (i + 1) % 7);
    }
    CKelroMap board = boardFromText(text);
    ASSERT_EQ(board.GetCandidates(1), 256);
    ASSERT_EQ(board.GetCandidates(9), 256);
    EXPECT_EQ(board.FillAllForced(), FillDeadEnd);
    EXPECT_EQ(board.GetNumber(9), 9);
    EXPECT_EQ(board.GetNumber(1), 0);
}

TEST(FillTest, FillAllSolvesSinglesPuzzle)
{
    CKelroMap board = boardFromText(SinglesPuzzle);
    EXPECT_EQ(board.FillAllForced(), FillComplete);
    EXPECT_EQ(digitsOf(board), SinglesSolution);
    EXPECT_EQ(board.IsComplete(), 1);
}

TEST(FillTest, FillAllKeepsPlacementsCorrectOnHarderPuzzle)
{
    CKelroMap board = boardFromText(TrialPuzzle);
    EXPECT_EQ(board.FillAllForced(), FillRemaining);
    for (int cell = 0; cell < CellCount; ++cell) {
        if (board.GetNumber(cell) != 0) {
            EXPECT_EQ(board.GetNumber(cell), TrialSolution[cell] - '0') << "cell " << cell;
        }
    }
}

TEST(TrialStepTest, DecidesOneCellOfPuzzleCorrectly)
{
    CKelroMap board = boardFromText(TrialPuzzle);
    board.FillAllForced();
    const int emptyBefore = board.GetEmptyCount();
    const std::string before = digitsOf(board);
    EXPECT_EQ(board.TrialStep(), FillRemaining);
    EXPECT_EQ(board.GetEmptyCount(), emptyBefore - 1);
    const std::string after = digitsOf(board);
    for (int cell = 0; cell < CellCount; ++cell) {
        if (after[cell] != before[cell]) {
            EXPECT_EQ(before[cell], '0');
            EXPECT_EQ(after[cell], TrialSolution[cell]);
        }
    }
}

TEST(TrialStepTest, CellWithoutCandidateIsDeadEnd)
{
    CKelroMap board = boardFromText(".12345678 9" + std::string(CellCount - 10, '.'));
    ASSERT_EQ(board.IsDeadCell(0), 1);
    EXPECT_EQ(board.TrialStep(), FillDeadEnd);
    EXPECT_EQ(board.GetEmptyCount(), 72);
}

TEST(TrialStepTest, UndecidableBoardIsReportedAsDeadEndAndUnchanged)
{
    CKelroMap board;
    EXPECT_EQ(board.TrialStep(), FillDeadEnd);
    EXPECT_EQ(board.GetEmptyCount(), 81);
}

struct SolveCase
{
    const char *Name;
    std::string_view Puzzle;
    std::string_view Solution;

    friend void PrintTo(const SolveCase &c, std::ostream *os) { *os << c.Name; }
};

class AutoSolveTest : public testing::TestWithParam<SolveCase>
{};

TEST_P(AutoSolveTest, SolvesPuzzle)
{
    CKelroMap board = boardFromText(GetParam().Puzzle);
    EXPECT_EQ(board.AutoSolve(), FillComplete);
    EXPECT_EQ(board.IsComplete(), 1);
    EXPECT_EQ(digitsOf(board), GetParam().Solution);
}

INSTANTIATE_TEST_SUITE_P(Puzzles, AutoSolveTest,
                         testing::Values(SolveCase{"Singles", SinglesPuzzle, SinglesSolution},
                                         SolveCase{"Trials", TrialPuzzle, TrialSolution},
                                         SolveCase{"Complete", SolvedGrid, SolvedGrid}),
                         [](const testing::TestParamInfo<SolveCase> &info) {
                             return std::string(info.param.Name);
                         });

TEST(AutoSolveTest, UndecidableBoardStaysPartlyFilledAndReportsOne)
{
    // One clue fewer than the trial puzzle: the trial step finds no cell with one viable digit.
    std::string text(TrialPuzzle);
    text[80] = '0';
    CKelroMap board = boardFromText(text);
    EXPECT_EQ(board.AutoSolve(), FillComplete);
    EXPECT_EQ(board.IsComplete(), 0);
    EXPECT_EQ(board.IsDeadEnd(), 0);
    EXPECT_GT(board.GetEmptyCount(), 0);
    EXPECT_LT(board.GetEmptyCount(), 81 - 23);
}

TEST(AutoSolveTest, BoardWithoutSolutionEndsInDeadEnd)
{
    // Cells 0 and 1 both need the 9.
    CKelroMap board = boardFromText("..1234567..8" + std::string(CellCount - 12, '.'));
    EXPECT_EQ(board.AutoSolve(), FillDeadEnd);
    EXPECT_EQ(board.IsDeadEnd(), 1);
}

TEST(AutoSolveTest, EmptyBoardIsLeftAlone)
{
    CKelroMap board;
    EXPECT_EQ(board.AutoSolve(), FillComplete);
    EXPECT_EQ(board.GetEmptyCount(), 81);
}

} // namespace
