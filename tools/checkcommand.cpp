#include "tools/checkcommand.h"

#include "model/grading.h"
#include "tools/collectionopen.h"

#include <ostream>

int RunCheckCommand(std::span<const std::string> args, std::ostream &out)
{
    if (args.size() != 1 || args[0].starts_with("--")) {
        throw UsageError("expects one file");
    }
    const CollectionRead read = OpenCollection(args[0], BoardSaveMode::SaveAll);
    if (read.Result != FileResult::Ok) {
        return ReportFailure(read.Result);
    }
    if (read.Arc->GetCount() == 0 && FileKindOf(args[0]) == FileKind::Text) {
        return ReportFailure(FileResult::NoBoards);
    }
    for (const CKelro *entry = read.Arc->GetFirst(); entry != nullptr; entry = entry->GetNext()) {
        const CKelroMap board = entry->GetMap() ? *entry->GetMap() : CKelroMap();
        const PuzzleGrade grade = GradePuzzle(board);
        out << "entry " << entry->GetPosition() << " solutions " << grade.Solutions << " level "
            << grade.Level << " grade " << GradeByTechniques(board) << '\n';
    }
    return 0;
}
