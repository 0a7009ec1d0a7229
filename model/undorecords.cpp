#include "model/undorecords.h"

#include <utility>

namespace {

std::array<std::int32_t, CellCount> numbersOf(const CKelroMap &board)
{
    std::array<std::int32_t, CellCount> numbers{};
    for (int cell = 0; cell < CellCount; ++cell) {
        numbers[cell] = board.GetNumber(cell);
    }
    return numbers;
}

std::array<std::int32_t, CellCount> constsOf(const CKelroMap &board)
{
    std::array<std::int32_t, CellCount> flags{};
    for (int cell = 0; cell < CellCount; ++cell) {
        flags[cell] = board.IsConst(cell);
    }
    return flags;
}

} // namespace

void CKeptNotes::Exchange(CKelroMap &board, CKeptNotes present)
{
    board.RestoreNotes(std::move(Masks));
    Masks = std::move(present.Masks);
}

CUndoPut::CUndoPut(CKelroMap &board, int cell)
    : CUndoRecord(board)
    , Cell(cell)
    , OldNumber(board.GetNumber(cell))
    , OldNotes(board)
{}

void CUndoPut::Exchange()
{
    CKeptNotes presentNotes(board());
    const std::int32_t present = board().GetNumber(Cell);
    board().PutNumber(Cell, OldNumber);
    OldNotes.Exchange(board(), std::move(presentNotes));
    OldNumber = present;
}

CUndoNumbers::CUndoNumbers(CKelroMap &board)
    : CUndoRecord(board)
    , OldNumbers(numbersOf(board))
    , OldNotes(board)
{}

// PutNumber refuses givens, so given cells are restored unconditionally.
void CUndoNumbers::Exchange()
{
    CKelroMap &map = board();
    CKeptNotes presentNotes(map);
    const std::array<std::int32_t, CellCount> present = numbersOf(map);
    for (int cell = 0; cell < CellCount; ++cell) {
        if (map.IsConst(cell)) {
            map.SetNumber(cell, OldNumbers[cell]);
        } else {
            map.PutNumber(cell, OldNumbers[cell]);
        }
    }
    OldNotes.Exchange(map, std::move(presentNotes));
    OldNumbers = present;
}

CUndoCell::CUndoCell(CKelroMap &board, int cell)
    : CUndoRecord(board)
    , Cell(cell)
    , OldNumber(board.GetNumber(cell))
    , OldConst(board.IsConst(cell))
{}

void CUndoCell::Exchange()
{
    const std::int32_t presentNumber = board().GetNumber(Cell);
    const std::int32_t presentConst = board().IsConst(Cell);
    board().SetNumber(Cell, OldNumber);
    board().SetConst(Cell, OldConst);
    OldNumber = presentNumber;
    OldConst = presentConst;
}

CUndoBoard::CUndoBoard(CKelroMap &board)
    : CUndoRecord(board)
    , OldNumbers(numbersOf(board))
    , OldConsts(constsOf(board))
    , OldNotes(board)
{}

void CUndoBoard::Exchange()
{
    CKelroMap &map = board();
    CKeptNotes presentNotes(map);
    const std::array<std::int32_t, CellCount> presentNumbers = numbersOf(map);
    const std::array<std::int32_t, CellCount> presentConsts = constsOf(map);
    for (int cell = 0; cell < CellCount; ++cell) {
        map.SetNumber(cell, OldNumbers[cell]);
        map.SetConst(cell, OldConsts[cell]);
    }
    OldNotes.Exchange(map, std::move(presentNotes));
    OldNumbers = presentNumbers;
    OldConsts = presentConsts;
}

CUndoNote::CUndoNote(CKelroMap &board, int cell)
    : CUndoRecord(board)
    , Cell(cell)
    , OldMask(board.GetNotes(cell))
{}

void CUndoNote::Exchange()
{
    const std::int32_t present = board().GetNotes(Cell);
    board().SetNotes(Cell, OldMask);
    OldMask = present;
}

void CUndoNotes::Exchange()
{
    OldNotes.Exchange(board(), CKeptNotes(board()));
}

void CUndoSwapNumbers::Exchange()
{
    board().SwapNumbers(A, B);
}

void CUndoSwapRows::Exchange()
{
    board().SwapRows(A, B);
}

void CUndoSwapColumns::Exchange()
{
    board().SwapColumns(A, B);
}
