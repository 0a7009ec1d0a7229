#pragma once

#include "model/undorecord.h"

#include <memory>

// The undo history of a board window: a stack of records, newest on top. There is no redo;
// applying a record removes it.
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
    // Drops every record without applying it.
    void Clear();
    bool IsEmpty() const { return Top == nullptr; }

private:
    std::unique_ptr<CUndoRecord> Top;
};
