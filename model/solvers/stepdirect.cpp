// The direct forms: a pointing, a claiming or a hidden pair or triple whose eliminations leave a
// digit only one place in some unit, so that the step places it at once.
#include "model/solvers/stepcombinations.h"
#include "model/solvers/stepsolver.h"
#include "model/solvers/steptechniques.h"

using namespace BoardGeometry;

namespace {

struct Single
{
    int Cell = -1;
    int Unit = -1;
};

// The first unit of the kind (rows 0, columns FirstColumnUnit, boxes FirstBoxUnit).
int kindOf(int unit)
{
    return unit < FirstColumnUnit ? 0 : unit < FirstBoxUnit ? FirstColumnUnit : FirstBoxUnit;
}

// The single a locked-candidates step leaves, which the community's scale looks for in the units
// its eliminations touch of the kind the digit is locked in: other boxes after a pointing, other
// rows after a claiming in a row.
Single singleAfter(const CellSet &places, const CellSet &touched, int kind)
{
    for (int box = kind; box < kind + 9; ++box) {
        if ((CellSets::Units[box] & touched).IsEmpty())
            continue;
        const CellSet left = places & CellSets::Units[box];
        if (left.IsSingle())
            return {left.First(), box};
    }
    return {};
}

// The single a hidden subset leaves, which the scale looks for in the subset's own unit.
Single singleIn(int unit, const CellSet &places)
{
    const CellSet left = places & CellSets::Units[unit];
    return left.IsSingle() ? Single{left.First(), unit} : Single{};
}

// The digit's places in inside all lie in target: it leaves target's other cells.
bool lockedDirect(const CStepSolver &board, int digit, int inside, int target, StepPattern pattern,
                  SolvingStep &step)
{
    const CellSet places = board.DigitPlaces(digit);
    const CellSet kept = places & CellSets::Units[inside];
    const CellSet removed = (places & CellSets::Units[target]).Without(CellSets::Units[inside]);
    if (removed.IsEmpty())
        return false;
    const Single single = singleAfter(places.Without(removed), removed, kindOf(inside));
    if (single.Cell < 0)
        return false;
    step.Pattern = pattern;
    step.Digits = digitBit(digit);
    step.Cells = kept.Cells();
    step.Units = {inside, target, single.Unit};
    removed.ForEach([&](int cell) { step.Eliminations.push_back({cell, digit}); });
    step.PlaceCell = single.Cell;
    step.PlaceDigit = digit;
    return true;
}

// The row or column unit that holds all the cells, or -1.
int lineThrough(const CellSet &cells)
{
    for (int line = 0; line < FirstBoxUnit; ++line) {
        if (CellSets::Units[line].Contains(cells))
            return line;
    }
    return -1;
}

int boxThrough(const CellSet &cells)
{
    for (int box = FirstBoxUnit; box < UnitCount; ++box) {
        if (CellSets::Units[box].Contains(cells))
            return box;
    }
    return -1;
}

// Size digits that fit only size cells of a unit, whose other candidates, once gone, leave one
// of them a single place in some unit.
bool hiddenDirect(const CStepSolver &board, int size, SolvingStep &step)
{
    for (int unit = 0; unit < UnitCount; ++unit) {
        unsigned digits = 0;
        for (int digit = 1; digit <= 9; ++digit) {
            const int count = (board.DigitPlaces(digit) & CellSets::Units[unit]).Count();
            if (count >= 2 && count <= size)
                digits |= digitBit(digit);
        }
        const bool found = ForEachSubset(digits, size, [&](unsigned chosen) {
            CellSet cells;
            for (unsigned d = chosen; d != 0; d &= d - 1)
                cells |= board.DigitPlaces(lowestDigit(d)) & CellSets::Units[unit];
            if (cells.Count() != size)
                return false;
            unsigned others = 0;
            cells.ForEach([&](int cell) { others |= board.GetCandidates(cell) & ~chosen; });
            for (unsigned d = others; d != 0; d &= d - 1) {
                const int digit = lowestDigit(d);
                const CellSet removed = board.DigitPlaces(digit) & cells;
                const Single single = singleIn(unit, board.DigitPlaces(digit).Without(removed));
                if (single.Cell < 0)
                    continue;
                step.Pattern = size == 2 ? PatternDirectHiddenPair : PatternDirectHiddenTriple;
                step.Digits = static_cast<std::uint16_t>(chosen);
                step.Cells = cells.Cells();
                step.Units = {unit, single.Unit};
                cells.ForEach([&](int cell) {
                    for (unsigned e = board.GetCandidates(cell) & ~chosen; e != 0; e &= e - 1)
                        step.Eliminations.push_back({cell, lowestDigit(e)});
                });
                step.PlaceCell = single.Cell;
                step.PlaceDigit = digit;
                return true;
            }
            return false;
        });
        if (found)
            return true;
    }
    return false;
}

} // namespace

bool FindDirectPointing(const CStepSolver &board, int, SolvingStep &step)
{
    for (int box = FirstBoxUnit; box < UnitCount; ++box) {
        for (int digit = 1; digit <= 9; ++digit) {
            const CellSet places = board.DigitPlaces(digit) & CellSets::Units[box];
            if (places.HasAtMostOne())
                continue;
            const int line = lineThrough(places);
            if (line >= 0 && lockedDirect(board, digit, box, line, PatternDirectPointing, step))
                return true;
        }
    }
    return false;
}

bool FindDirectClaiming(const CStepSolver &board, int, SolvingStep &step)
{
    for (int line = 0; line < FirstBoxUnit; ++line) {
        for (int digit = 1; digit <= 9; ++digit) {
            const CellSet places = board.DigitPlaces(digit) & CellSets::Units[line];
            if (places.HasAtMostOne())
                continue;
            const int box = boxThrough(places);
            if (box >= 0 && lockedDirect(board, digit, line, box, PatternDirectClaiming, step))
                return true;
        }
    }
    return false;
}

bool FindDirectHiddenPair(const CStepSolver &board, int, SolvingStep &step)
{
    return hiddenDirect(board, 2, step);
}

bool FindDirectHiddenTriple(const CStepSolver &board, int, SolvingStep &step)
{
    return hiddenDirect(board, 3, step);
}
