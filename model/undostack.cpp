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
    record->Next = std::move(Top);
    Top = std::move(record);
}

void CUndoStack::UndoOne()
{
    if (Top) {
        Top = Top->Undo();
    }
}

void CUndoStack::UndoAll()
{
    while (Top) {
        UndoOne();
    }
}

void CUndoStack::Clear()
{
    while (Top) {
        Top = std::move(Top->Next);
    }
}
