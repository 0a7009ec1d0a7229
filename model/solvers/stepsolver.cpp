#include "model/solvers/stepsolver.h"

#include "model/boardgeometry.h"
#include "model/solvers/steptechniques.h"

#include <algorithm>

using namespace BoardGeometry;

bool CStepSolver::Load(const BoardDigits &digits, const DigitMasks *known)
{
    Value.fill(0);
    Candidates.fill(AllDigits);
    for (int cell = 0; cell < 81; ++cell) {
        const int digit = digits[cell];
        if (digit < 0 || digit > 9)
            return false;
        if (digit == 0)
            continue;
        if (!(Candidates[cell] & digitBit(digit)))
            return false; // a peer holds the digit already
        Place(cell, digit);
    }
    Places.fill(CellSet{});
    Open = CellSet{};
    for (int cell = 0; cell < 81; ++cell) {
        if (Value[cell] != 0)
            continue;
        if (known && (*known)[cell] != 0)
            Candidates[cell] &= (*known)[cell];
        if (Candidates[cell] == 0)
            return false;
        Open.Add(cell);
        for (unsigned d = Candidates[cell]; d != 0; d &= d - 1)
            Places[std::countr_zero(d)].Add(cell);
    }
    return true;
}

void CStepSolver::LoadState(const BoardDigits &digits, const DigitMasks &candidates)
{
    Value = digits;
    Places.fill(CellSet{});
    Open = CellSet{};
    for (int cell = 0; cell < 81; ++cell) {
        Candidates[cell] = Value[cell] != 0 ? 0 : candidates[cell];
        if (Value[cell] != 0)
            continue;
        Open.Add(cell);
        for (unsigned d = Candidates[cell]; d != 0; d &= d - 1)
            Places[std::countr_zero(d)].Add(cell);
    }
}

void CStepSolver::Place(int cell, int digit)
{
    const std::uint16_t bit = digitBit(digit);
    for (int unit : BoardGeometry::UnitsOfCell[cell]) {
        for (int peer : Units[unit])
            Candidates[peer] &= static_cast<std::uint16_t>(~bit);
    }
    Value[cell] = static_cast<std::int8_t>(digit);
    Candidates[cell] = 0;
    Places[digit - 1] = Places[digit - 1].Without(CellSets::Peers[cell]);
    for (CellSet &places : Places)
        places.Remove(cell);
    Open.Remove(cell);
}

void CStepSolver::Exclude(int cell, int digit)
{
    Candidates[cell] &= static_cast<std::uint16_t>(~digitBit(digit));
    Places[digit - 1].Remove(cell);
}

void CStepSolver::Apply(const SolvingStep &step)
{
    if (step.PlaceCell >= 0 && Value[step.PlaceCell] == 0)
        Place(step.PlaceCell, step.PlaceDigit);
    for (const Elimination &e : step.Eliminations)
        Exclude(e.Cell, e.Digit);
}

bool CStepSolver::IsComplete() const
{
    return std::none_of(Value.begin(), Value.end(), [](std::int8_t v) { return v == 0; });
}

std::uint16_t CStepSolver::PlacesOf(int unit, int digit) const
{
    const std::uint16_t bit = digitBit(digit);
    unsigned places = 0;
    for (int k = 0; k < 9; ++k) {
        if (Candidates[Units[unit][k]] & bit)
            places |= 1u << k;
    }
    return static_cast<std::uint16_t>(places);
}

SolvingStep CStepSolver::FindStep() const
{
    return FindEasiestStep(*this);
}

std::vector<CellDigit> CStepSolver::CandidatesIn(const std::vector<int> &cells,
                                                 std::uint16_t digits) const
{
    std::vector<CellDigit> candidates;
    for (int cell : cells) {
        for (unsigned d = Candidates[cell] & digits; d != 0; d &= d - 1)
            candidates.push_back({cell, lowestDigit(d)});
    }
    return candidates;
}

bool CStepSolver::FindNakedSingle(SolvingStep &step) const
{
    for (int cell = 0; cell < 81; ++cell) {
        const unsigned mask = Candidates[cell];
        if (Value[cell] != 0 || bitCount(mask) != 1)
            continue;
        step.Pattern = PatternNakedSingle;
        step.Digits = static_cast<std::uint16_t>(mask);
        step.Cells = {cell};
        step.Units = {rowUnit(cell), columnUnit(cell), boxUnit(cell)};
        step.PlaceCell = cell;
        step.PlaceDigit = lowestDigit(mask);
        return true;
    }
    return false;
}

// Boxes first: the place of a digit in a box is what a person scans for first.
bool CStepSolver::FindHiddenSingle(SolvingStep &step) const
{
    constexpr std::array<std::pair<int, StepPattern>, 3> Kinds{
        std::pair{FirstBoxUnit, PatternHiddenSingleBox}, std::pair{0, PatternHiddenSingleRow},
        std::pair{FirstColumnUnit, PatternHiddenSingleColumn}};
    for (const auto &[first, pattern] : Kinds) {
        for (int unit = first; unit < first + 9; ++unit) {
            for (int digit = 1; digit <= 9; ++digit) {
                const unsigned places = PlacesOf(unit, digit);
                if (bitCount(places) != 1)
                    continue;
                const int cell = Units[unit][std::countr_zero(places)];
                step.Pattern = pattern;
                step.Digits = digitBit(digit);
                step.Cells = {cell};
                step.Units = {unit};
                step.PlaceCell = cell;
                step.PlaceDigit = digit;
                return true;
            }
        }
    }
    return false;
}

namespace {

// Fills in a locked-candidates step: the digit's cells in the first unit all lie in the second,
// so the digit leaves the second unit's other cells.
bool lockedStep(const CStepSolver &solver, int digit, int inside, int target, StepPattern pattern,
                SolvingStep &step)
{
    std::vector<int> cells;
    std::vector<Elimination> eliminations;
    const std::uint16_t bit = digitBit(digit);
    for (int cell : Units[inside]) {
        if (solver.GetCandidates(cell) & bit)
            cells.push_back(cell);
    }
    for (int cell : Units[target]) {
        const bool outside =
            std::find(Units[inside].begin(), Units[inside].end(), cell) == Units[inside].end();
        if (outside && (solver.GetCandidates(cell) & bit))
            eliminations.push_back({cell, digit});
    }
    if (eliminations.empty())
        return false;
    step.Pattern = pattern;
    step.Digits = bit;
    step.Cells = std::move(cells);
    step.Units = {inside, target};
    step.Eliminations = std::move(eliminations);
    return true;
}

// The line (row or column unit) that holds every cell of the list, or -1.
int commonLine(const std::array<int, 9> &unitCells, unsigned places, bool rows)
{
    int line = -1;
    for (; places != 0; places &= places - 1) {
        const int cell = unitCells[std::countr_zero(places)];
        const int own = rows ? rowUnit(cell) : columnUnit(cell);
        if (line >= 0 && own != line)
            return -1;
        line = own;
    }
    return line;
}

} // namespace

bool CStepSolver::FindPointing(SolvingStep &step) const
{
    for (int box = FirstBoxUnit; box < FirstBoxUnit + 9; ++box) {
        for (int digit = 1; digit <= 9; ++digit) {
            const unsigned places = PlacesOf(box, digit);
            if (bitCount(places) < 2)
                continue;
            for (const bool rows : {true, false}) {
                const int line = commonLine(Units[box], places, rows);
                if (line >= 0 && lockedStep(*this, digit, box, line, PatternPointing, step))
                    return true;
            }
        }
    }
    return false;
}

bool CStepSolver::FindClaiming(SolvingStep &step) const
{
    for (int line = 0; line < FirstBoxUnit; ++line) {
        for (int digit = 1; digit <= 9; ++digit) {
            unsigned places = PlacesOf(line, digit);
            if (bitCount(places) < 2)
                continue;
            int box = -1;
            bool oneBox = true;
            for (; places != 0 && oneBox; places &= places - 1) {
                const int cell = Units[line][std::countr_zero(places)];
                const int own = boxUnit(cell);
                oneBox = box < 0 || own == box;
                box = own;
            }
            if (oneBox && lockedStep(*this, digit, line, box, PatternClaiming, step))
                return true;
        }
    }
    return false;
}
