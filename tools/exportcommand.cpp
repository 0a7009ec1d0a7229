#include "tools/exportcommand.h"

#include "collection/boardlinefile.h"
#include "tools/collectionopen.h"

#include <ostream>
#include <utility>

namespace {

const std::string StandardOutput = "-";

bool writeLinesTo(std::ostream &out, const CKelroArc &arc)
{
    return WriteBoardLines(arc,
                           [&out](std::string_view text) {
                               out.write(text.data(), static_cast<std::streamsize>(text.size()));
                               return static_cast<bool>(out);
                           }) &&
           out.flush();
}

} // namespace

int RunExportCommand(std::span<const std::string> args, std::ostream &out)
{
    // Only the givens are written, which no save mode filters.
    const CollectionArgs parsed = ParseCollectionArgs(args, 2);
    CollectionRead read = OpenBoardsToWrite(parsed.Paths[0], parsed.Mode);
    if (read.Result != FileResult::Ok) {
        return ReportFailure(read.Result);
    }
    const bool written = parsed.Paths[1] == StandardOutput
                             ? writeLinesTo(out, *read.Arc)
                             : WriteBoardLineFile(*read.Arc, parsed.Paths[1]) == FileResult::Ok;
    KeepUntilExit(std::move(read.Arc));
    return written ? 0 : ReportFailure(FileResult::CannotWrite);
}
