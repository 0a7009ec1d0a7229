#include "tests/model/boardtestutil.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr std::string_view Puzzle =
    "000826409100000005040001060004300050850070903901500600080004021000205036000683794";

std::int32_t bit(int digit)
{
    return std::int32_t{1} << (digit - 1);
}

bool arePeers(int a, int b)
{
    const int rowA = a / 9, columnA = a % 9, rowB = b / 9, columnB = b % 9;
    const bool sameBox = rowA / 3 == rowB / 3 && columnA / 3 == columnB / 3;
    return a != b && (rowA == rowB || columnA == columnB || sameBox);
}

TEST(NotesTest, NewBoardHasNoNotesAndNoStorage)
{
    const CKelroMap board;
    EXPECT_FALSE(board.HasNotes());
    EXPECT_EQ(board.CopyNotes(), nullptr);
    EXPECT_EQ(board.GetNotes(0), 0);
    EXPECT_EQ(board.GetNotes(NoCell), 0);
}

TEST(NotesTest, ToggleAddsAndRemovesOneDigitAndTheLastNoteFreesTheStorage)
{
    CKelroMap board;
    board.ToggleNote(10, 3);
    board.ToggleNote(10, 9);
    EXPECT_EQ(board.GetNotes(10), bit(3) | bit(9));
    EXPECT_TRUE(board.HasNotes());
    board.ToggleNote(10, 3);
    EXPECT_EQ(board.GetNotes(10), bit(9));
    board.ToggleNote(10, 9);
    EXPECT_FALSE(board.HasNotes());
    EXPECT_EQ(board.CopyNotes(), nullptr) << "a board without notes keeps no storage for them";
}

TEST(NotesTest, BadArgumentsAndFilledCellsChangeNothing)
{
    CKelroMap board = boardFromText(Puzzle);
    board.ToggleNote(NoCell, 1);
    board.ToggleNote(0, 0);
    board.ToggleNote(0, 10);
    board.SetNotes(3, bit(1)); // cell 3 holds a given 8
    board.PutNumber(1, 7);
    board.ToggleNote(1, 2); // and cell 1 an entry
    EXPECT_FALSE(board.HasNotes());
    board.SetNotes(0, 0xFFFF);
    EXPECT_EQ(board.GetNotes(0), AllDigits) << "bits beyond digit 9 are dropped";
}

TEST(NotesTest, PlacingADigitClearsTheCellsNotesAndThePeerRuleClearsItsPeers)
{
    CKelroMap board;
    for (int cell = 0; cell < CellCount; ++cell) {
        board.SetNotes(cell, AllDigits);
    }
    const int cell = cellAt(4, 4);
    board.PutNumber(cell, 5);
    board.ErasePeerNotes(cell, 5);
    EXPECT_EQ(board.GetNotes(cell), 0);
    int peers = 0;
    for (int other = 0; other < CellCount; ++other) {
        if (other == cell) {
            continue;
        }
        const bool peer = arePeers(cell, other);
        peers += peer;
        EXPECT_EQ(board.GetNotes(other), peer ? AllDigits & ~bit(5) : AllDigits) << other;
    }
    EXPECT_EQ(peers, 20);
}

TEST(NotesTest, ErasingTheDigitDoesNotBringBackTheNotesItReplaced)
{
    CKelroMap board;
    board.SetNotes(0, bit(1) | bit(2));
    board.PutNumber(0, 1);
    board.PutNumber(0, 0);
    EXPECT_EQ(board.GetNotes(0), 0);
}

TEST(NotesTest, ClearingTheAnswersClearsTheNotesAndKeepsGivensAndMarks)
{
    CKelroMap board = boardFromText(Puzzle);
    board.SetConst(0, 1); // a "?" mark
    board.PutNumber(1, 7);
    board.ToggleNote(2, 3);
    board.ClearAnswers();
    EXPECT_FALSE(board.HasNotes());
    EXPECT_EQ(board.IsConst(0), 1);
    EXPECT_EQ(digitsOf(board), Puzzle);

    board.ToggleNote(2, 3);
    board.ClearNotes();
    EXPECT_FALSE(board.HasNotes());
}

TEST(NotesTest, AutomaticNotesAreTheCandidatesOfEveryEmptyCell)
{
    CKelroMap board = boardFromText(Puzzle);
    board.PutNumber(0, 3);
    board.SetConst(1, 1); // a "?" mark
    board.FillNotesFromCandidates();
    for (int cell = 0; cell < CellCount; ++cell) {
        const bool players = board.GetNumber(cell) == 0 && !board.IsConst(cell);
        const std::int32_t expected = players ? board.GetCandidates(cell) : 0;
        EXPECT_EQ(board.GetNotes(cell), expected) << cell;
    }
}

TEST(NotesTest, CopyTakesTheNotesAndCopyFromLeavesThem)
{
    CKelroMap board = boardFromText(Puzzle);
    board.ToggleNote(0, 2);
    const CKelroMap copy(board);
    EXPECT_EQ(copy.GetNotes(0), bit(2));
    CKelroMap other;
    other.ToggleNote(1, 4);
    other.CopyFrom(board);
    EXPECT_EQ(other.GetNotes(1), bit(4));
    EXPECT_EQ(other.GetNotes(0), 0);
}

// Every transform moves a cell's notes with its digit and flag.
struct MovingCase
{
    const char *name;
    std::function<void(CKelroMap &)> apply;
    std::function<int(int row, int column)> sourceOf; // where the cell's contents came from
};

class NotesFollowTransformTest : public testing::TestWithParam<MovingCase>
{};

TEST_P(NotesFollowTransformTest, NotesMoveWithTheirCells)
{
    CKelroMap board;
    for (int cell = 0; cell < CellCount; ++cell) {
        board.SetNotes(cell, cell + 1); // a different mask in every cell
    }
    GetParam().apply(board);
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            EXPECT_EQ(board.GetNotes(cellAt(row, column)), GetParam().sourceOf(row, column) + 1)
                << row << "," << column;
        }
    }
}

int swapped(int line, int a, int b)
{
    return line == a ? b : line == b ? a : line;
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, NotesFollowTransformTest,
    testing::Values(MovingCase{"Rotate", [](CKelroMap &b) { b.Rotate(); },
                               [](int r, int c) { return cellAt(8 - c, r); }},
                    MovingCase{"FlipHorizontal", [](CKelroMap &b) { b.FlipHorizontal(); },
                               [](int r, int c) { return cellAt(r, 8 - c); }},
                    MovingCase{"FlipVertical", [](CKelroMap &b) { b.FlipVertical(); },
                               [](int r, int c) { return cellAt(8 - r, c); }},
                    MovingCase{"SwapRows", [](CKelroMap &b) { b.SwapRows(1, 7); },
                               [](int r, int c) { return cellAt(swapped(r, 1, 7), c); }},
                    MovingCase{"SwapColumns", [](CKelroMap &b) { b.SwapColumns(0, 5); },
                               [](int r, int c) { return cellAt(r, swapped(c, 0, 5)); }}),
    [](const testing::TestParamInfo<MovingCase> &info) { return info.param.name; });

TEST(NotesTest, SwappingDigitsSwapsThemInTheNotes)
{
    CKelroMap board;
    board.SetNotes(0, bit(3));
    board.SetNotes(1, bit(7) | bit(1));
    board.SetNotes(2, bit(3) | bit(7));
    board.SwapNumbers(3, 7);
    EXPECT_EQ(board.GetNotes(0), bit(7));
    EXPECT_EQ(board.GetNotes(1), bit(3) | bit(1));
    EXPECT_EQ(board.GetNotes(2), bit(3) | bit(7));
}

} // namespace
