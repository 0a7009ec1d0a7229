#include "model/undorecords.h"

CUndoPut::CUndoPut(CKelroMap &board, int cell)
    : CUndoRecord(board)
    , Cell(cell)
    , OldNumber(board.GetNumber(cell))
{}

std::unique_ptr<CUndoRecord> CUndoPut::Undo()
{
    board().PutNumber(Cell, OldNumber);
    return ReleaseNext();
}

CUndoNumbers::CUndoNumbers(CKelroMap &board)
    : CUndoRecord(board)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        OldNumbers[cell] = board.GetNumber(cell);
    }
}

// PutNumber refuses givens, so given cells are restored unconditionally.
std::unique_ptr<CUndoRecord> CUndoNumbers::Undo()
{
    CKelroMap &map = board();
    for (int cell = 0; cell < CellCount; ++cell) {
        if (map.IsConst(cell)) {
            map.SetNumber(cell, OldNumbers[cell]);
        } else {
            map.PutNumber(cell, OldNumbers[cell]);
        }
    }
    return ReleaseNext();
}

CUndoCell::CUndoCell(CKelroMap &board, int cell)
    : CUndoRecord(board)
    , Cell(cell)
    , OldNumber(board.GetNumber(cell))
    , OldConst(board.IsConst(cell))
{}

std::unique_ptr<CUndoRecord> CUndoCell::Undo()
{
    board().SetNumber(Cell, OldNumber);
    board().SetConst(Cell, OldConst);
    return ReleaseNext();
}

CUndoBoard::CUndoBoard(CKelroMap &board)
    : CUndoRecord(board)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        OldNumbers[cell] = board.GetNumber(cell);
        OldConsts[cell] = board.IsConst(cell);
    }
}

std::unique_ptr<CUndoRecord> CUndoBoard::Undo()
{
    CKelroMap &map = board();
    for (int cell = 0; cell < CellCount; ++cell) {
        map.SetNumber(cell, OldNumbers[cell]);
        map.SetConst(cell, OldConsts[cell]);
    }
    return ReleaseNext();
}

std::unique_ptr<CUndoRecord> CUndoSwapNumbers::Undo()
{
    board().SwapNumbers(A, B);
    return ReleaseNext();
}

std::unique_ptr<CUndoRecord> CUndoSwapRows::Undo()
{
    board().SwapRows(A, B);
    return ReleaseNext();
}

std::unique_ptr<CUndoRecord> CUndoSwapColumns::Undo()
{
    board().SwapColumns(A, B);
    return ReleaseNext();
}
