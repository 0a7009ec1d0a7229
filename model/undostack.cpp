#include "model/undostack.h"

CUndoStack::~CUndoStack()
{
    Clear();
}

void CUndoStack::Push(std::unique_ptr<CUndoRecord> record)
{
    if (!record) {
        return;
    }
    Drop(RedoTop);
    record->Next = std::move(Top);
    Top = std::move(record);
}

void CUndoStack::UndoOne()
{
    if (Top) {
        Top->Exchange();
        MoveTop(Top, RedoTop);
    }
}

void CUndoStack::UndoAll()
{
    while (Top) {
        UndoOne();
    }
}

void CUndoStack::RedoOne()
{
    if (RedoTop) {
        RedoTop->Exchange();
        MoveTop(RedoTop, Top);
    }
}

void CUndoStack::Clear()
{
    Drop(Top);
    Drop(RedoTop);
}

void CUndoStack::MoveTop(std::unique_ptr<CUndoRecord> &from, std::unique_ptr<CUndoRecord> &to)
{
    std::unique_ptr<CUndoRecord> record = std::move(from);
    from = std::move(record->Next);
    record->Next = std::move(to);
    to = std::move(record);
}

void CUndoStack::Drop(std::unique_ptr<CUndoRecord> &top)
{
    while (top) {
        top = std::move(top->Next);
    }
}
