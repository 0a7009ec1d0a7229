#include "tools/convertcommand.h"

#include "tools/collectionopen.h"
#include "tools/toolcommand.h"

#include <filesystem>
#include <system_error>
#include <utility>

int RunConvertCommand(std::span<const std::string> args, std::ostream &)
{
    const CollectionArgs parsed = ParseCollectionArgs(args, 2);
    // The output is a collection file: never a text file's name, never the input itself.
    if (FileKindOf(parsed.Paths[1]) == FileKind::Text) {
        throw UsageError("the output file must not end in .txt");
    }
    std::error_code error;
    if (parsed.Paths[0] == parsed.Paths[1] ||
        std::filesystem::equivalent(parsed.Paths[0], parsed.Paths[1], error)) {
        throw UsageError("the output file must not be the input file");
    }
    CollectionRead read = OpenBoardsToWrite(parsed.Paths[0], parsed.Mode);
    if (read.Result != FileResult::Ok) {
        return ReportFailure(read.Result);
    }
    const FileResult written = WriteCollectionFile(*read.Arc, parsed.Paths[1], parsed.Mode);
    KeepUntilExit(std::move(read.Arc));
    if (written != FileResult::Ok) {
        return ReportFailure(written);
    }
    return 0;
}
