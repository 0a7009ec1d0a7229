#include "tools/checkcommand.h"

#include "model/solvers/grading.h"
#include "model/textlint.h"
#include "tools/collectionopen.h"

#include <fstream>
#include <iostream>
#include <ostream>
#include <string>

namespace {

std::string describe(const TextLintWarning &warning)
{
    if (warning.Kind == TextLintKind::MarkerInsideBoard) {
        return "a marker line inside a board is read as a row, not as a marker";
    }
    return "a row of " + std::to_string(warning.Digits) +
           " digits inside a board is skipped (a row needs nine)";
}

// The reading stays as it is; the author only learns where a board may not be what was meant.
void warnAboutTextLines(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    for (const TextLintWarning &warning : LintTextCollection(in)) {
        std::cerr << "kelro-tool check: " << path << ": line " << warning.Line << ": "
                  << describe(warning) << '\n';
    }
}

} // namespace

int RunCheckCommand(std::span<const std::string> args, std::ostream &out)
{
    if (args.size() != 1 || args[0].starts_with("--")) {
        throw UsageError("expects one file");
    }
    const CollectionRead read = OpenCollection(args[0], BoardSaveMode::SaveAll);
    if (read.Result != FileResult::Ok) {
        return ReportFailure(read.Result);
    }
    if (FileKindOf(args[0]) == FileKind::Text) {
        warnAboutTextLines(args[0]);
        if (read.Arc->GetCount() == 0) {
            return ReportFailure(FileResult::NoBoards);
        }
    }
    for (const CKelro *entry = read.Arc->GetFirst(); entry != nullptr; entry = entry->GetNext()) {
        const CKelroMap board = entry->GetMap() ? *entry->GetMap() : CKelroMap();
        const PuzzleGrade grade = GradePuzzle(board);
        const TechniqueRating rating = RateByTechniques(board);
        out << "entry " << entry->GetPosition() << " solutions " << grade.Solutions << " level "
            << grade.Level << " grade " << rating.Grade << " rating " << RatingText(rating.Rating)
            << '\n';
    }
    return 0;
}
