#include "tools/convertcommand.h"

#include "tools/collectionopen.h"

int RunConvertCommand(std::span<const std::string> args, std::ostream &)
{
    const CollectionArgs parsed = ParseCollectionArgs(args, 2);
    const CollectionRead read = OpenBoardsToWrite(parsed.paths[0], parsed.mode);
    if (read.Result != FileResult::Ok) {
        return ReportFailure(read.Result);
    }
    const FileResult written = WriteCollectionFile(*read.Arc, parsed.paths[1], parsed.mode);
    if (written != FileResult::Ok) {
        return ReportFailure(written);
    }
    return 0;
}
