#pragma once

#include <memory>

class CKelroMap;
class CUndoStack;

// One step of the history. A record keeps the part of the board that its command changes, as it
// was before the command; Exchange swaps that with the board's present state, so applied once it
// takes the command back and applied again it makes the command anew (redo).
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

    virtual void Exchange() = 0;

protected:
    CKelroMap &board() const { return *Board; }

private:
    friend class CUndoStack;

    CKelroMap *Board; // not owned: the board window's current board
    std::unique_ptr<CUndoRecord> Next;
};
