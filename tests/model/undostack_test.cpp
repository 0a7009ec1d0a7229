#include "tests/model/boardtestutil.h"

#include "model/undorecords.h"
#include "model/undostack.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr std::string_view Puzzle =
    "000826409100000005040001060004300050850070903901500600080004021000205036000683794";

// Counts live records and the order in which they are undone.
class ProbeRecord : public CUndoRecord
{
public:
    ProbeRecord(CKelroMap &board, int id, std::vector<int> &undone, int &alive)
        : CUndoRecord(board)
        , Id(id)
        , Undone(undone)
        , Alive(alive)
    {
        ++Alive;
    }
    ~ProbeRecord() override { --Alive; }
    void Exchange() override { Undone.push_back(Id); }

private:
    int Id;
    std::vector<int> &Undone;
    int &Alive;
};

class UndoStackTest : public testing::Test
{
protected:
    void pushProbes(int count)
    {
        for (int id = 1; id <= count; ++id) {
            stack.Push(std::make_unique<ProbeRecord>(board, id, undone, alive));
        }
    }

    CKelroMap board;
    CUndoStack stack;
    std::vector<int> undone;
    int alive = 0;
};

TEST_F(UndoStackTest, NewStackIsEmptyAndIgnoresNullRecord)
{
    EXPECT_TRUE(stack.IsEmpty());
    stack.Push(nullptr);
    EXPECT_TRUE(stack.IsEmpty());
    stack.UndoOne();
    stack.UndoAll();
    stack.RedoOne();
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_FALSE(stack.CanRedo());
}

TEST_F(UndoStackTest, UndoOneAppliesNewestRecordAndKeepsItForRedo)
{
    pushProbes(3);
    stack.UndoOne();
    EXPECT_EQ(undone, std::vector<int>{3});
    EXPECT_EQ(alive, 3);
    EXPECT_FALSE(stack.IsEmpty());
    EXPECT_TRUE(stack.CanRedo());
}

TEST_F(UndoStackTest, UndoAllAppliesNewestFirstAndRedoReplaysOldestFirst)
{
    pushProbes(4);
    stack.UndoAll();
    EXPECT_TRUE(stack.IsEmpty());
    stack.RedoOne();
    stack.RedoOne();
    EXPECT_EQ(undone, (std::vector<int>{4, 3, 2, 1, 1, 2}));
    stack.UndoOne();
    EXPECT_EQ(undone.back(), 2);
    EXPECT_EQ(alive, 4);
}

TEST_F(UndoStackTest, NewChangeDropsTheRedoSide)
{
    pushProbes(3);
    stack.UndoOne();
    stack.UndoOne();
    stack.Push(std::make_unique<ProbeRecord>(board, 9, undone, alive));
    EXPECT_FALSE(stack.CanRedo());
    EXPECT_EQ(alive, 2);
    stack.RedoOne();
    EXPECT_EQ(undone, (std::vector<int>{3, 2}));
}

TEST_F(UndoStackTest, ClearDropsBothSides)
{
    pushProbes(3);
    stack.UndoOne();
    stack.Clear();
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_FALSE(stack.CanRedo());
    EXPECT_EQ(alive, 0);
    stack.RedoOne();
    EXPECT_EQ(undone, std::vector<int>{3});
}

TEST_F(UndoStackTest, ClearFreesRecordsWithoutApplyingThem)
{
    pushProbes(5);
    stack.Clear();
    EXPECT_TRUE(undone.empty());
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(stack.IsEmpty());
}

TEST_F(UndoStackTest, DestroyingStackFreesItsRecords)
{
    {
        CUndoStack local;
        for (int id = 0; id < 10; ++id) {
            local.Push(std::make_unique<ProbeRecord>(board, id, undone, alive));
        }
    }
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(undone.empty());
}

TEST_F(UndoStackTest, VeryLongHistoryIsFreedWithoutRecursion)
{
    constexpr int Length = 1'000'000;
    for (int i = 0; i < Length; ++i) {
        stack.Push(std::make_unique<CUndoSwapRows>(board, 0, 1));
    }
    stack.Clear();
    EXPECT_TRUE(stack.IsEmpty());
    auto other = std::make_unique<CUndoStack>();
    for (int i = 0; i < Length; ++i) {
        other->Push(std::make_unique<CUndoSwapRows>(board, 0, 1));
    }
    other.reset();
}

TEST(UndoRecordTest, PutUndoRestoresReplacedAndErasedDigits)
{
    CKelroMap board = boardFromText(Puzzle);
    CUndoStack stack;
    const std::string start = digitsOf(board);

    stack.Push(std::make_unique<CUndoPut>(board, 0));
    board.PutNumber(0, 3);
    stack.Push(std::make_unique<CUndoPut>(board, 0));
    board.PutNumber(0, 2);
    stack.Push(std::make_unique<CUndoPut>(board, 0));
    board.PutNumber(0, 0);

    stack.UndoOne();
    EXPECT_EQ(board.GetNumber(0), 2);
    stack.UndoOne();
    EXPECT_EQ(board.GetNumber(0), 3);
    stack.UndoOne();
    EXPECT_EQ(digitsOf(board), start);
    EXPECT_TRUE(stack.IsEmpty());
}

TEST(UndoRecordTest, NumbersUndoRemovesFilledDigitsAndKeepsEarlierOnes)
{
    CKelroMap board = boardFromText(Puzzle);
    board.PutNumber(0, 3);           // an entry made before the fill
    board.SetConst(cellAt(8, 0), 1); // a "?" mark that the fill will write into
    const std::string before = digitsOf(board);
    const std::string flags = constsOf(board);

    CUndoStack stack;
    stack.Push(std::make_unique<CUndoNumbers>(board));
    ASSERT_EQ(board.FillAllForced(), FillComplete);
    ASSERT_NE(board.GetNumber(cellAt(8, 0)), 0);

    stack.UndoOne();
    EXPECT_EQ(digitsOf(board), before);
    EXPECT_EQ(constsOf(board), flags);
    EXPECT_EQ(board.GetNumber(0), 3);
}

TEST(UndoRecordTest, NumbersUndoRestoresChangedGivens)
{
    CKelroMap board = boardFromText(Puzzle);
    const std::string before = digitsOf(board);
    CUndoStack stack;
    stack.Push(std::make_unique<CUndoNumbers>(board));
    board.SetNumber(3, 9); // a given changed behind the record's back
    board.PutNumber(1, 7);
    stack.UndoOne();
    EXPECT_EQ(digitsOf(board), before);
}

TEST(UndoRecordTest, CellUndoRestoresDigitAndGivenFlag)
{
    CKelroMap board = boardFromText(Puzzle);
    CUndoStack stack;

    stack.Push(std::make_unique<CUndoCell>(board, 0)); // empty cell made a given 3
    board.SetNumber(0, 3);
    board.SetConst(0, 1);
    stack.Push(std::make_unique<CUndoCell>(board, 3)); // given 8 made a "?" mark
    board.SetNumber(3, 0);
    board.SetConst(3, 1);

    stack.UndoOne();
    EXPECT_EQ(board.GetNumber(3), 8);
    EXPECT_EQ(board.IsConst(3), 1);
    stack.UndoOne();
    EXPECT_EQ(board.GetNumber(0), 0);
    EXPECT_EQ(board.IsConst(0), 0);
    EXPECT_EQ(digitsOf(board), digitsOf(boardFromText(Puzzle)));
}

TEST(UndoRecordTest, BoardUndoRestoresDigitsAndFlagsAfterRotation)
{
    CKelroMap board = boardFromText(Puzzle);
    board.PutNumber(0, 3);
    board.SetConst(1, 1);
    const std::string digits = digitsOf(board);
    const std::string flags = constsOf(board);
    CUndoStack stack;
    for (auto transform :
         {&CKelroMap::Rotate, &CKelroMap::FlipHorizontal, &CKelroMap::FlipVertical}) {
        stack.Push(std::make_unique<CUndoBoard>(board));
        (board.*transform)();
    }
    stack.UndoAll();
    EXPECT_EQ(digitsOf(board), digits);
    EXPECT_EQ(constsOf(board), flags);
}

TEST(UndoRecordTest, SwapUndoRepeatsTheSwap)
{
    CKelroMap board = boardFromText(Puzzle);
    board.PutNumber(0, 3);
    const std::string digits = digitsOf(board);
    const std::string flags = constsOf(board);
    CUndoStack stack;
    stack.Push(std::make_unique<CUndoSwapNumbers>(board, 3, 7));
    board.SwapNumbers(3, 7);
    stack.Push(std::make_unique<CUndoSwapRows>(board, 0, 2));
    board.SwapRows(0, 2);
    stack.Push(std::make_unique<CUndoSwapColumns>(board, 4, 8));
    board.SwapColumns(4, 8);
    ASSERT_NE(digitsOf(board), digits);

    stack.UndoOne();
    stack.UndoOne();
    CKelroMap swappedDigitsOnly = boardFromText(Puzzle);
    swappedDigitsOnly.PutNumber(0, 3);
    swappedDigitsOnly.SwapNumbers(3, 7);
    EXPECT_EQ(digitsOf(board), digitsOf(swappedDigitsOnly));
    stack.UndoOne();
    EXPECT_EQ(digitsOf(board), digits);
    EXPECT_EQ(constsOf(board), flags);
}

TEST(UndoRecordTest, AutoSolveUndoReturnsToPuzzle)
{
    CKelroMap board = boardFromText(Puzzle);
    CUndoStack stack;
    stack.Push(std::make_unique<CUndoNumbers>(board));
    ASSERT_EQ(board.AutoSolve(), FillComplete);
    ASSERT_EQ(board.IsComplete(), 1);
    stack.UndoAll();
    EXPECT_EQ(digitsOf(board), Puzzle);
    EXPECT_EQ(board.IsComplete(), 0);
}

} // namespace
