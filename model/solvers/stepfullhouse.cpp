// The last empty cell of a unit takes the one digit the unit lacks.
#include "model/solvers/stepsolver.h"
#include "model/solvers/steptechniques.h"

using namespace BoardGeometry;

bool FindFullHouse(const CStepSolver &board, int, SolvingStep &step)
{
    for (int unit = 0; unit < UnitCount; ++unit) {
        const CellSet open = board.OpenCells() & CellSets::Units[unit];
        if (!open.IsSingle())
            continue;
        const int cell = open.First();
        const std::uint16_t candidates = board.GetCandidates(cell);
        step.Pattern = PatternFullHouse;
        step.Digits = candidates;
        step.Cells = {cell};
        step.Units = {unit};
        step.PlaceCell = cell;
        step.PlaceDigit = lowestDigit(candidates);
        return true;
    }
    return false;
}
