#include "model/undorecord.h"

CUndoRecord::~CUndoRecord()
{
    // Unlink the chain one record at a time instead of letting each destructor recurse.
    std::unique_ptr<CUndoRecord> next = std::move(Next);
    while (next) {
        next = std::move(next->Next);
    }
}
