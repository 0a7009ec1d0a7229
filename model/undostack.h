#pragma once

#include "model/undorecord.h"

#include <memory>

// The history of a board window: records to undo, newest on top, and beside them the records
// that were undone and can be redone. A new change drops the redo side.
class CUndoStack
{
public:
    CUndoStack() = default;
    CUndoStack(const CUndoStack &) = delete;
    CUndoStack &operator=(const CUndoStack &) = delete;
    ~CUndoStack();

    // A null record is ignored, so a command whose record could not be made still runs.
    void Push(std::unique_ptr<CUndoRecord> record);
    void UndoOne();
    void UndoAll();
    void RedoOne();
    // Drops every record of both sides without applying it.
    void Clear();
    bool IsEmpty() const { return Top == nullptr; }
    bool CanRedo() const { return RedoTop != nullptr; }

private:
    static void MoveTop(std::unique_ptr<CUndoRecord> &from, std::unique_ptr<CUndoRecord> &to);
    static void Drop(std::unique_ptr<CUndoRecord> &top);

    std::unique_ptr<CUndoRecord> Top;
    std::unique_ptr<CUndoRecord> RedoTop;
};
