#include "tools/pdfexport.h"

#include "board/printdocument.h"
#include "collection/kelroarc.h"
#include "model/cp932.h"
#include "model/textline.h"
#include "tools/collectionopen.h"
#include "tools/toolcommand.h"

#include <QFileInfo>

#include <iostream>

namespace {

constexpr int ExitFailure = 1;

void parseRange(const std::string &text, PrintOptions &options)
{
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos)
        throw UsageError("--range must be A-B, not \"" + text + "\"");
    options.Scope = PrintScope::Range;
    options.RangeFirst = ParseInteger(std::string_view(text).substr(0, dash), "--range start");
    options.RangeLast = ParseInteger(std::string_view(text).substr(dash + 1), "--range end");
    if (options.RangeFirst < 1 || options.RangeLast < options.RangeFirst)
        throw UsageError("--range needs 1 <= A <= B, not \"" + text + "\"");
}

PrintPaper parsePaper(const std::string &text)
{
    if (text == "a4" || text == "A4")
        return PrintPaper::A4;
    if (text == "letter" || text == "Letter")
        return PrintPaper::Letter;
    throw UsageError("--paper must be a4 or letter, not \"" + text + "\"");
}

const std::string &valueOf(std::span<const std::string> args, std::size_t &i)
{
    if (i + 1 >= args.size())
        throw UsageError(args[i] + " needs a value");
    return args[++i];
}

// Answers are the automatic solver's work, which a protected collection keeps behind its password.
bool passwordAllowsAnswers(const CKelroArc &arc)
{
    if (!arc.CheckPassword())
        return true;
    std::string typed;
    ReadTextLine(std::cin, typed);
    return arc.CheckPassword(Utf8ToCp932(typed)) != 0;
}

} // namespace

PdfExportArgs ParsePdfExportArgs(std::span<const std::string> args)
{
    PdfExportArgs parsed;
    parsed.Options.Scope = PrintScope::All;
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &word = args[i];
        if (word == "--per-page") {
            parsed.Options.PerPage = ParseInteger(valueOf(args, i), "--per-page");
            if (!IsPerPageChoice(parsed.Options.PerPage))
                throw UsageError("--per-page must be 1, 2, 4 or 6");
        } else if (word == "--range") {
            parseRange(valueOf(args, i), parsed.Options);
        } else if (word == "--paper") {
            parsed.Options.Paper = parsePaper(valueOf(args, i));
        } else if (word == "--answers") {
            parsed.Options.Answers = true;
        } else if (word == "--entries") {
            parsed.Options.Entries = true;
        } else if (word == "--info") {
            parsed.Options.Header = true;
        } else if (word.starts_with("--")) {
            throw UsageError("unknown option \"" + word + "\"");
        } else {
            paths.push_back(word);
        }
    }
    if (paths.size() != 2)
        throw UsageError("expects FILE and OUT.pdf");
    parsed.Input = paths[0];
    parsed.Output = paths[1];
    return parsed;
}

int RunPdfExport(const PdfExportArgs &args)
{
    const CollectionRead read = OpenCollection(args.Input, BoardSaveMode::SaveAll);
    if (read.Result != FileResult::Ok)
        return ReportFailure(read.Result);
    if (args.Options.Answers && !passwordAllowsAnswers(*read.Arc)) {
        std::cerr << "kelro-tool pdf: the collection's password is needed for the answers\n";
        return ExitFailure;
    }
    const QString title = QFileInfo(QString::fromLocal8Bit(args.Input.c_str())).completeBaseName();
    const CPrintDocument document(
        MakePrintJob(*read.Arc, read.Arc->GetCurrent(), args.Options, title));
    if (document.PageCount() == 0) {
        std::cerr << "kelro-tool pdf: no boards to print\n";
        return ExitFailure;
    }
    if (!WritePdfFile(document, QString::fromLocal8Bit(args.Output.c_str()), title)) {
        std::cerr << "kelro-tool pdf: cannot write " << args.Output << '\n';
        return ExitFailure;
    }
    return 0;
}
