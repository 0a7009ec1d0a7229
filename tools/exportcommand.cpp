#include "tools/exportcommand.h"

#include "collection/boardlinefile.h"
#include "tools/collectionopen.h"

#include <ostream>

namespace {

const std::string StandardOutput = "-";

} // namespace

int RunExportCommand(std::span<const std::string> args, std::ostream &out)
{
    // Only the givens are written, which no save mode filters.
    const CollectionArgs parsed = ParseCollectionArgs(args, 2);
    const CollectionRead read = OpenBoardsToWrite(parsed.paths[0], parsed.mode);
    if (read.Result != FileResult::Ok) {
        return ReportFailure(read.Result);
    }
    if (parsed.paths[1] == StandardOutput) {
        out << WriteBoardLines(*read.Arc);
        return out ? 0 : ReportFailure(FileResult::CannotWrite);
    }
    const FileResult written = WriteBoardLineFile(*read.Arc, parsed.paths[1]);
    if (written != FileResult::Ok) {
        return ReportFailure(written);
    }
    return 0;
}
