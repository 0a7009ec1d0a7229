#pragma once

#include "board/printoptions.h"

#include <QString>

#include <vector>

class CKelroArc;
class CKelro;
class CKelroMap;

// One board as it goes on paper: the board itself (not owned; the collection outlives the job),
// its 1-based number in the collection and its comment.
struct PrintedBoard
{
    const CKelroMap *Map = nullptr;
    int Number = 0;
    QString Comment;
};

// Everything a print run needs, taken from the collection before the pages are drawn.
struct PrintJob
{
    PrintOptions Options;
    QString Title;  // the collection's title, for the page footers
    QString Header; // the information text for the first page; empty for none
    std::vector<PrintedBoard> Boards;
};

// The boards that the options name: the current one, a range clamped to the collection, or all.
// The header is taken only when the options ask for it.
PrintJob MakePrintJob(const CKelroArc &arc, const CKelro *current, const PrintOptions &options,
                      const QString &title);
