#include "tools/checkpasswordcommand.h"

#include "model/cp932.h"
#include "model/textline.h"
#include "tools/collectionopen.h"

#include <iostream>

int RunCheckPasswordCommand(std::span<const std::string> args, std::ostream &out)
{
    const CollectionArgs parsed = ParseCollectionArgs(args, 1);
    const CollectionRead read = OpenCollection(parsed.Paths[0], parsed.Mode);
    if (read.Result != FileResult::Ok) {
        return ReportFailure(read.Result);
    }
    std::string candidate;
    ReadTextLine(std::cin, candidate);
    const std::string typed = Utf8ToCp932(candidate);
    out << "protected " << read.Arc->CheckPassword() << '\n'
        << "match " << read.Arc->CheckPassword(typed) << '\n';
    return 0;
}
