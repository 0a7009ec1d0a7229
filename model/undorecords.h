#pragma once

#include "model/kelromap.h"
#include "model/undorecord.h"

#include <array>
#include <cstdint>

// The records of the undo history. Each takes the old values from the board when it is made,
// before its command changes the board.

// A digit placed or erased while solving.
class CUndoPut : public CUndoRecord
{
public:
    CUndoPut(CKelroMap &board, int cell);
    std::unique_ptr<CUndoRecord> Undo() override;

private:
    std::int32_t Cell;
    std::int32_t OldNumber;
};

// All digits, for commands that change many cells but never the given flags.
class CUndoNumbers : public CUndoRecord
{
public:
    explicit CUndoNumbers(CKelroMap &board);
    std::unique_ptr<CUndoRecord> Undo() override;

private:
    std::array<std::int32_t, CellCount> OldNumbers;
};

// One cell's digit and given flag, for the editor's entries and "?" marks.
class CUndoCell : public CUndoRecord
{
public:
    CUndoCell(CKelroMap &board, int cell);
    std::unique_ptr<CUndoRecord> Undo() override;

private:
    std::int32_t Cell;
    std::int32_t OldNumber;
    std::int32_t OldConst;
};

// All digits and given flags, for the turns and mirrors.
class CUndoBoard : public CUndoRecord
{
public:
    explicit CUndoBoard(CKelroMap &board);
    std::unique_ptr<CUndoRecord> Undo() override;

private:
    std::array<std::int32_t, CellCount> OldNumbers;
    std::array<std::int32_t, CellCount> OldConsts;
};

// The swaps are their own inverses: undoing repeats them.
class CUndoSwapNumbers : public CUndoRecord
{
public:
    CUndoSwapNumbers(CKelroMap &board, int a, int b)
        : CUndoRecord(board)
        , A(a)
        , B(b)
    {}
    std::unique_ptr<CUndoRecord> Undo() override;

private:
    std::int32_t A;
    std::int32_t B;
};

class CUndoSwapRows : public CUndoRecord
{
public:
    CUndoSwapRows(CKelroMap &board, int a, int b)
        : CUndoRecord(board)
        , A(a)
        , B(b)
    {}
    std::unique_ptr<CUndoRecord> Undo() override;

private:
    std::int32_t A;
    std::int32_t B;
};

class CUndoSwapColumns : public CUndoRecord
{
public:
    CUndoSwapColumns(CKelroMap &board, int a, int b)
        : CUndoRecord(board)
        , A(a)
        , B(b)
    {}
    std::unique_ptr<CUndoRecord> Undo() override;

private:
    std::int32_t A;
    std::int32_t B;
};
