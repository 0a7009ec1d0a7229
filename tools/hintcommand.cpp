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
};

HintRequest parseRequest(std::span<const std::string> args)
{
    HintRequest request;
    bool haveCells = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &option = args[i];
        if (i + 1 >= args.size() && (option == "--cells" || option == "--const")) {
            throw UsageError(option + " needs a value");
        }
        if (option == "--cells" && !haveCells) {
            request.Cells = ParseCellsOption(args[++i]);
            haveCells = true;
        } else if (option == "--const" && !request.Consts) {
            request.Consts = ParseConstsOption(args[++i]);
        } else if (option == "--cells" || option == "--const") {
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

void printStep(const SolvingStep &step, std::ostream &out)
{
    out << "technique " << step.Technique() << ' ' << PatternName(step.Pattern) << '\n';
    if (!step.IsFound()) {
        return;
    }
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

} // namespace

int RunHintCommand(std::span<const std::string> args, std::ostream &out)
{
    const HintRequest request = parseRequest(args);
    CKelroMap board;
    SetUpBoard(board, request.Cells, request.Consts);
    const BoardHint hint = FindHint(board);
    out << "solutions " << hint.Check.Solutions << '\n';
    for (int cell : hint.Check.Mistakes) {
        out << "mistake " << cell << '\n';
    }
    printStep(hint.Step, out);
    return 0;
}
