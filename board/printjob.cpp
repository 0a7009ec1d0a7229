#include "board/printjob.h"

#include "collection/kelro.h"
#include "collection/kelroarc.h"
#include "collection/kelroinfo.h"
#include "toolkit/cp932.h"

#include <algorithm>

namespace {

PrintedBoard printedBoard(const CKelro &entry)
{
    PrintedBoard board;
    board.Map = entry.GetMap();
    board.Number = entry.GetPosition();
    if (const CKelroInfo *info = entry.GetInfo())
        board.Comment = fromCp932(info->Comment);
    return board;
}

bool inScope(const CKelro &entry, const CKelro *current, const PrintOptions &options)
{
    switch (options.Scope) {
    case PrintScope::Current:
        return &entry == current;
    case PrintScope::Range:
        return entry.GetPosition() >= options.RangeFirst &&
               entry.GetPosition() <= options.RangeLast;
    case PrintScope::All:
        return true;
    }
    return false;
}

} // namespace

PrintJob MakePrintJob(const CKelroArc &arc, const CKelro *current, const PrintOptions &options,
                      const QString &title)
{
    PrintJob job;
    job.Options = options;
    job.Options.PerPage = IsPerPageChoice(options.PerPage) ? options.PerPage : 1;
    job.Options.RangeFirst = std::max(options.RangeFirst, 1);
    job.Options.RangeLast = std::min(options.RangeLast, arc.GetCount());
    job.Title = title;
    if (options.Header)
        job.Header = fromCp932(arc.GetFileInfo()).trimmed();
    for (const CKelro *entry = arc.GetFirst(); entry; entry = entry->GetNext()) {
        if (entry->GetMap() && inScope(*entry, current, job.Options))
            job.Boards.push_back(printedBoard(*entry));
    }
    return job;
}
