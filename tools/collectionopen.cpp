#include "tools/collectionopen.h"

#include "tools/toolcommand.h"
#include "tools/tooltext.h"

#include <iostream>
#include <utility>
#include <vector>

namespace {

constexpr int ExitFileError = 1;

BoardSaveMode parseSaveMode(const std::string &text)
{
    if (text == "0") {
        return BoardSaveMode::SaveAll;
    }
    if (text == "1") {
        return BoardSaveMode::SaveCompleted;
    }
    if (text == "2") {
        return BoardSaveMode::TimeTrial;
    }
    throw UsageError("--save-mode must be 0, 1 or 2, not \"" + text + "\"");
}

} // namespace

CollectionArgs ParseCollectionArgs(std::span<const std::string> args, std::size_t pathCount)
{
    CollectionArgs parsed;
    bool haveMode = false;
    std::size_t i = 0;
    for (; i < args.size() && args[i].starts_with("--"); ++i) {
        if (args[i] != "--save-mode") {
            throw UsageError("unknown option \"" + args[i] + "\"");
        }
        if (haveMode) {
            throw UsageError("--save-mode is given twice");
        }
        if (i + 1 >= args.size()) {
            throw UsageError("--save-mode needs a value");
        }
        parsed.Mode = parseSaveMode(args[++i]);
        haveMode = true;
    }
    parsed.Paths.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    if (parsed.Paths.size() != pathCount) {
        throw UsageError(pathCount == 1 ? "expects one file"
                                        : "expects an input and an output file");
    }
    return parsed;
}

CollectionRead OpenCollection(const std::string &path, BoardSaveMode mode)
{
    switch (FileKindOf(path)) {
    case FileKind::Collection: {
        CollectionRead read = ReadCollectionFile(path, mode);
        if (read.Warning != ReadWarning::None) {
            std::cerr << ToolText("FileResult", ReadWarningMessage(read.Warning)) << '\n';
        }
        return read;
    }
    case FileKind::Text:
        return ReadTextFile(path);
    case FileKind::Unsupported:
        break;
    }
    return {nullptr, FileResult::Unsupported};
}

CollectionRead OpenBoardsToWrite(const std::string &path, BoardSaveMode mode)
{
    CollectionRead read = OpenCollection(path, mode);
    if (read.Result == FileResult::Ok && read.Arc->GetCount() == 0 &&
        FileKindOf(path) == FileKind::Text) {
        return {nullptr, FileResult::NoBoards};
    }
    return read;
}

void KeepUntilExit(std::unique_ptr<CKelroArc> arc)
{
    // Never destroyed, on purpose: a static's destructor would free the boards one by one.
    static auto *const kept = new std::vector<std::unique_ptr<CKelroArc>>();
    kept->push_back(std::move(arc));
}

int ReportFailure(FileResult result)
{
    std::cerr << ToolText("FileResult", FileResultMessage(result)) << '\n';
    return ExitFileError;
}
