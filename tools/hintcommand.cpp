#include "tools/hintcommand.h"

#include "model/kelromap.h"
#include "model/solvers/hint.h"

#include <optional>
#include <ostream>

namespace {

struct HintRequest
{
    CellValues Cells{};
    std::optional<CellValues> Consts;
    std::optional<NoteMasks> Notes;
    bool Path = false;
};

// 81 candidate masks separated by commas, each 0 to 511 (bit d-1 for digit d; 0 for a cell
// without notes).
NoteMasks parseNotes(std::string_view text)
{
    NoteMasks notes{};
    std::size_t cell = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view item = text.substr(start, comma - start);
        const int mask = ParseInteger(item, "a mask of --notes");
        if (mask < 0 || mask > AllDigits) {
            throw UsageError("a mask of --notes must be from 0 to 511, not " + std::string(item));
        }
        if (cell == notes.size()) {
            throw UsageError("--notes needs 81 masks");
        }
        notes[cell++] = static_cast<std::uint16_t>(mask);
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    if (cell != notes.size()) {
        throw UsageError("--notes needs 81 masks");
    }
    return notes;
}

HintRequest parseRequest(std::span<const std::string> args)
{
    HintRequest request;
    bool haveCells = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &option = args[i];
        const bool valued = option == "--cells" || option == "--const" || option == "--notes";
        if (i + 1 >= args.size() && valued) {
            throw UsageError(option + " needs a value");
        }
        if (option == "--cells" && !haveCells) {
            request.Cells = ParseCellsOption(args[++i]);
            haveCells = true;
        } else if (option == "--const" && !request.Consts) {
            request.Consts = ParseConstsOption(args[++i]);
        } else if (option == "--notes" && !request.Notes) {
            request.Notes = parseNotes(args[++i]);
        } else if (option == "--path" && !request.Path) {
            request.Path = true;
        } else if (valued || option == "--path") {
            throw UsageError(option + " is given twice");
        } else {
            throw UsageError("unexpected argument \"" + option + "\"");
        }
    }
    if (!haveCells) {
        throw UsageError("--cells is required");
    }
    return request;
}

// Units by kind and number from 0, as a script reads them: "row 3", "column 0", "box 8".
void printUnit(int unit, std::ostream &out)
{
    if (unit < FirstColumnUnit) {
        out << " row " << unit;
    } else if (unit < FirstBoxUnit) {
        out << " column " << unit - FirstColumnUnit;
    } else {
        out << " box " << unit - FirstBoxUnit;
    }
}

// A nested dynamic chain is named with its depth: "dynamic-contradiction-chain+2".
std::string nameOf(const SolvingStep &step)
{
    std::string name(PatternName(step.Pattern));
    if (step.Nesting > 0) {
        name += "+" + std::to_string(step.Nesting);
    }
    return name;
}

void printStep(const SolvingStep &step, std::ostream &out)
{
    out << "technique " << step.Technique() << ' ' << nameOf(step) << " rating "
        << RatingText(step.Rating) << '\n';
    out << "cells";
    for (int cell : step.Cells) {
        out << ' ' << cell;
    }
    out << "\nunits";
    for (int unit : step.Units) {
        printUnit(unit, out);
    }
    out << '\n';
    if (step.PlaceCell >= 0) {
        out << "place " << step.PlaceCell << ' ' << step.PlaceDigit << '\n';
    }
    for (const Elimination &e : step.Eliminations) {
        out << "eliminate " << e.Cell << ' ' << e.Digit << '\n';
    }
}

// A board with one solution that no technique goes on with needs search.
void printNoStep(const EntryCheck &check, bool complete, std::ostream &out)
{
    if (check.Solutions == 1 && !complete) {
        out << "technique " << TechniqueSearch << " search\n";
    } else {
        out << "technique " << TechniqueNone << " none\n";
    }
}

void printCheck(const EntryCheck &check, std::ostream &out)
{
    out << "solutions " << check.Solutions << '\n';
    for (int cell : check.Mistakes) {
        out << "mistake " << cell << '\n';
    }
}

} // namespace

int RunHintCommand(std::span<const std::string> args, std::ostream &out)
{
    const HintRequest request = parseRequest(args);
    CKelroMap board;
    SetUpBoard(board, request.Cells, request.Consts);
    const NoteMasks *notes = request.Notes ? &*request.Notes : nullptr;
    if (request.Path) {
        const HintPath path = FindHintPath(board, notes);
        printCheck(path.Check, out);
        for (const SolvingStep &step : path.Steps) {
            printStep(step, out);
        }
        if (!path.Finished) {
            printNoStep(path.Check, board.IsComplete(), out);
        }
        return 0;
    }
    const BoardHint hint = FindHint(board, notes);
    printCheck(hint.Check, out);
    if (hint.Step.IsFound()) {
        printStep(hint.Step, out);
    } else {
        printNoStep(hint.Check, board.IsComplete(), out);
    }
    return 0;
}
