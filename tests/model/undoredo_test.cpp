#include "tests/model/boardtestutil.h"

#include "model/undorecords.h"
#include "model/undostack.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

constexpr std::string_view Puzzle =
    "000826409100000005040001060004300050850070903901500600080004021000205036000683794";

// Everything undo and redo must bring back, the notes under digits included.
struct BoardState
{
    std::string Digits;
    std::string Consts;
    NoteMasks Notes{};
    bool operator==(const BoardState &) const = default;
};

void PrintTo(const BoardState &state, std::ostream *out)
{
    *out << state.Digits << " " << state.Consts << " notes";
    for (const std::uint16_t mask : state.Notes) {
        *out << " " << mask;
    }
}

BoardState stateOf(const CKelroMap &board)
{
    BoardState state{digitsOf(board), constsOf(board)};
    if (const auto notes = board.CopyNotes()) {
        state.Notes = *notes;
    }
    return state;
}

// Makes random moves of every kind that the board windows record, each pushed as they push it.
class RandomMoves
{
public:
    RandomMoves(CKelroMap &board, CUndoStack &history, unsigned seed)
        : Board(board)
        , History(history)
        , Random(seed)
    {}

    // Whether a record was pushed.
    bool MakeOne()
    {
        switch (Draw(12)) {
        case 0:
            return PutDigit();
        case 1:
            return ToggleNote();
        case 2:
            return Recorded<CUndoNotes>([this] { Board.FillNotesFromCandidates(); });
        case 3:
            return Recorded<CUndoNotes>([this] { Board.ClearNotes(); });
        case 4:
            return EditCell();
        case 5:
            return Fill();
        case 6:
            return Recorded<CUndoNumbers>([this] { Board.ClearAnswers(); });
        case 7:
            return Recorded<CUndoBoard>([this] { Board.Rotate(); });
        case 8:
            return Recorded<CUndoBoard>(
                [this] { Draw(2) ? Board.FlipHorizontal() : Board.FlipVertical(); });
        case 9:
            return Swap();
        default:
            return ToggleNote();
        }
    }

    int Draw(int count) { return std::uniform_int_distribution<int>(0, count - 1)(Random); }

private:
    template<class UndoRecord, class Change>
    bool Recorded(Change change)
    {
        History.Push(std::make_unique<UndoRecord>(Board));
        change();
        return true;
    }

    bool PutDigit()
    {
        const int cell = Draw(CellCount);
        if (Board.IsConst(cell)) {
            return false;
        }
        const int digit = Draw(10);
        History.Push(std::make_unique<CUndoPut>(Board, cell));
        Board.PutNumber(cell, digit);
        Board.ErasePeerNotes(cell, digit);
        return true;
    }

    bool ToggleNote()
    {
        const int cell = Draw(CellCount);
        if (Board.GetNumber(cell) != 0) {
            return false;
        }
        History.Push(std::make_unique<CUndoNote>(Board, cell));
        if (Draw(8) == 0) {
            Board.SetNotes(cell, 0);
        } else {
            Board.ToggleNote(cell, 1 + Draw(9));
        }
        return true;
    }

    bool EditCell()
    {
        const int cell = Draw(CellCount);
        History.Push(std::make_unique<CUndoCell>(Board, cell));
        const int digit = Draw(10);
        Board.SetNumber(cell, digit);
        Board.SetConst(cell, digit != 0 || Draw(3) == 0 ? 1 : 0);
        return true;
    }

    bool Fill()
    {
        if (Board.IsDeadEnd() || Board.IsComplete()) {
            return false;
        }
        History.Push(std::make_unique<CUndoNumbers>(Board));
        switch (Draw(3)) {
        case 0:
            Board.FillBoxForced();
            break;
        case 1:
            Board.FillAllForced();
            break;
        default:
            Board.AutoSolve();
            break;
        }
        return true;
    }

    bool Swap()
    {
        const int a = Draw(9);
        const int b = (a + 1 + Draw(8)) % 9;
        switch (Draw(3)) {
        case 0:
            History.Push(std::make_unique<CUndoSwapNumbers>(Board, a + 1, b + 1));
            Board.SwapNumbers(a + 1, b + 1);
            break;
        case 1:
            History.Push(std::make_unique<CUndoSwapRows>(Board, a, b));
            Board.SwapRows(a, b);
            break;
        default:
            History.Push(std::make_unique<CUndoSwapColumns>(Board, a, b));
            Board.SwapColumns(a, b);
            break;
        }
        return true;
    }

    CKelroMap &Board;
    CUndoStack &History;
    std::mt19937 Random;
};

class UndoRedoPropertyTest : public testing::TestWithParam<unsigned>
{};

// Random walks of moves, undos and redos: every undo gives back the board as it was before the
// move, every redo the board as it was before the undo, and the derived values always match.
TEST_P(UndoRedoPropertyTest, UndoAndRedoReturnExactlyTheBoardsOfTheHistory)
{
    CKelroMap board = boardFromText(Puzzle);
    board.FillNotesFromCandidates();
    CUndoStack history;
    RandomMoves moves(board, history, GetParam());
    std::vector<BoardState> beforeMoves; // the board before each move that can be undone
    std::vector<BoardState> afterMoves;  // the board before each undo that can be redone

    for (int step = 0; step < 400; ++step) {
        const int choice = moves.Draw(10);
        if (choice < 3 && !history.IsEmpty()) {
            afterMoves.push_back(stateOf(board));
            history.UndoOne();
            ASSERT_EQ(stateOf(board), beforeMoves.back()) << "undo at step " << step;
            beforeMoves.pop_back();
        } else if (choice < 5 && history.CanRedo()) {
            beforeMoves.push_back(stateOf(board));
            history.RedoOne();
            ASSERT_EQ(stateOf(board), afterMoves.back()) << "redo at step " << step;
            afterMoves.pop_back();
        } else {
            const BoardState before = stateOf(board);
            if (!moves.MakeOne()) {
                ASSERT_EQ(stateOf(board), before) << "a move that records nothing changes nothing";
                continue;
            }
            beforeMoves.push_back(before);
            afterMoves.clear();
        }
        ASSERT_EQ(history.CanRedo(), !afterMoves.empty());
        const CKelroMap recalculated(board);
        for (int cell = 0; cell < CellCount; ++cell) {
            ASSERT_EQ(board.GetCandidates(cell), recalculated.GetCandidates(cell));
        }
    }
    const std::size_t depth = beforeMoves.size();
    const std::size_t redoable = afterMoves.size();
    const BoardState last = stateOf(board);
    history.UndoAll();
    ASSERT_EQ(stateOf(board), depth ? beforeMoves.front() : last);
    for (std::size_t i = 0; i < depth; ++i) {
        history.RedoOne();
    }
    EXPECT_EQ(stateOf(board), last);
    EXPECT_EQ(history.CanRedo(), redoable != 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, UndoRedoPropertyTest, testing::Range(1U, 25U));

} // namespace
