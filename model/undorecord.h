#pragma once

#include <memory>

class CKelroMap;
class CUndoStack;

// One step of the undo history: restores its board and hands back the record below it.
// Records are owned by the stack, each holding the one below, and are freed iteratively so that
// a very long history cannot exhaust the call stack.
class CUndoRecord
{
public:
    explicit CUndoRecord(CKelroMap &board)
        : Board(&board)
    {}
    CUndoRecord(const CUndoRecord &) = delete;
    CUndoRecord &operator=(const CUndoRecord &) = delete;
    virtual ~CUndoRecord();

    // Restores the board and returns the next record, which this record no longer owns.
    virtual std::unique_ptr<CUndoRecord> Undo() = 0;

protected:
    CKelroMap &board() const { return *Board; }
    std::unique_ptr<CUndoRecord> ReleaseNext() { return std::move(Next); }

private:
    friend class CUndoStack;

    CKelroMap *Board; // not owned: the board window's current board
    std::unique_ptr<CUndoRecord> Next;
};
