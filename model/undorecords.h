#pragma once

#include "model/kelromap.h"
#include "model/undorecord.h"

#include <array>
#include <cstdint>
#include <memory>

// The records of the history. Each takes the old values from the board when it is made, before
// its command changes the board, and trades them for the board's values on every Exchange.

// The notes of all cells, kept by the records whose commands may change them. Taken before the
// digits change, since a digit put back through PutNumber clears its cell's notes.
class CKeptNotes
{
public:
    explicit CKeptNotes(const CKelroMap &board)
        : Masks(board.CopyNotes())
    {}
    // Gives the kept notes to the board and keeps present, taken before the board changed.
    void Exchange(CKelroMap &board, CKeptNotes present);

private:
    std::unique_ptr<NoteMasks> Masks; // null for a board without notes
};

// A digit placed or erased while solving; placing it may have cleared notes.
class CUndoPut : public CUndoRecord
{
public:
    CUndoPut(CKelroMap &board, int cell);
    void Exchange() override;

private:
    std::int32_t Cell;
    std::int32_t OldNumber;
    CKeptNotes OldNotes;
};

// All digits, for commands that change many cells but never the given flags.
class CUndoNumbers : public CUndoRecord
{
public:
    explicit CUndoNumbers(CKelroMap &board);
    void Exchange() override;

private:
    std::array<std::int32_t, CellCount> OldNumbers;
    CKeptNotes OldNotes;
};

// One cell's digit and given flag, for the editor's entries and "?" marks.
class CUndoCell : public CUndoRecord
{
public:
    CUndoCell(CKelroMap &board, int cell);
    void Exchange() override;

private:
    std::int32_t Cell;
    std::int32_t OldNumber;
    std::int32_t OldConst;
};

// All digits, given flags and notes, for the turns and mirrors.
class CUndoBoard : public CUndoRecord
{
public:
    explicit CUndoBoard(CKelroMap &board);
    void Exchange() override;

private:
    std::array<std::int32_t, CellCount> OldNumbers;
    std::array<std::int32_t, CellCount> OldConsts;
    CKeptNotes OldNotes;
};

// One cell's notes, for a note toggled or cleared.
class CUndoNote : public CUndoRecord
{
public:
    CUndoNote(CKelroMap &board, int cell);
    void Exchange() override;

private:
    std::int32_t Cell;
    std::int32_t OldMask;
};

// The notes of all cells, for writing in every candidate and for clearing all notes.
class CUndoNotes : public CUndoRecord
{
public:
    explicit CUndoNotes(CKelroMap &board)
        : CUndoRecord(board)
        , OldNotes(board)
    {}
    void Exchange() override;

private:
    CKeptNotes OldNotes;
};

// The swaps are their own inverses: undoing repeats them, and so does redoing.
class CUndoSwapNumbers : public CUndoRecord
{
public:
    CUndoSwapNumbers(CKelroMap &board, int a, int b)
        : CUndoRecord(board)
        , A(a)
        , B(b)
    {}
    void Exchange() override;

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
    void Exchange() override;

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
    void Exchange() override;

private:
    std::int32_t A;
    std::int32_t B;
};
