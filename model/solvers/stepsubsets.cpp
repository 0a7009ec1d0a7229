// Naked and hidden subsets, X-Wing, Swordfish and Jellyfish.
#include "model/solvers/stepsolver.h"

#include "model/boardgeometry.h"
#include "model/solvers/stepcombinations.h"

using namespace BoardGeometry;

namespace {

// Calls visit with every combination of the given size inside the allowed positions, until it
// returns true.
template<typename Visit>
bool forEachCombination(int size, unsigned allowed, Visit visit)
{
    return ForEachSubset(allowed, size, visit);
}

StepPattern subsetPattern(bool naked, int size)
{
    if (size == 2)
        return naked ? PatternNakedPair : PatternHiddenPair;
    if (size == 3)
        return naked ? PatternNakedTriple : PatternHiddenTriple;
    return naked ? PatternNakedQuad : PatternHiddenQuad;
}

StepPattern fishPattern(int size)
{
    if (size == 2)
        return PatternXWing;
    return size == 3 ? PatternSwordfish : PatternJellyfish;
}

std::vector<int> cellsAt(int unit, unsigned positions)
{
    std::vector<int> cells;
    for (; positions != 0; positions &= positions - 1)
        cells.push_back(Units[unit][std::countr_zero(positions)]);
    return cells;
}

// The step of a subset in a unit, when it removes anything.
bool subsetStep(StepPattern pattern, unsigned digits, int unit, unsigned positions,
                std::vector<Elimination> eliminations, SolvingStep &step)
{
    if (eliminations.empty())
        return false;
    step.Pattern = pattern;
    step.Digits = static_cast<std::uint16_t>(digits);
    step.Cells = cellsAt(unit, positions);
    step.Units = {unit};
    step.Eliminations = std::move(eliminations);
    return true;
}

} // namespace

// n empty cells of a unit whose candidates together are n digits: those digits leave the
// unit's other cells.
bool CStepSolver::FindNakedSubset(int size, SolvingStep &step) const
{
    for (int unit = 0; unit < UnitCount; ++unit) {
        unsigned open = 0;
        for (int k = 0; k < 9; ++k) {
            if (bitCount(Candidates[Units[unit][k]]) >= 2)
                open |= 1u << k;
        }
        if (bitCount(open) <= size)
            continue;
        const bool found = forEachCombination(size, open, [&](unsigned positions) {
            unsigned digits = 0;
            for (unsigned p = positions; p != 0; p &= p - 1)
                digits |= Candidates[Units[unit][std::countr_zero(p)]];
            if (bitCount(digits) != size)
                return false;
            std::vector<Elimination> eliminations;
            for (unsigned others = ~positions & 511; others != 0; others &= others - 1) {
                const int cell = Units[unit][std::countr_zero(others)];
                for (unsigned d = Candidates[cell] & digits; d != 0; d &= d - 1)
                    eliminations.push_back({cell, lowestDigit(d)});
            }
            return subsetStep(subsetPattern(true, size), digits, unit, positions,
                              std::move(eliminations), step);
        });
        if (found)
            return true;
    }
    return false;
}

// n digits that fit only n cells of a unit: those cells hold no other digit.
bool CStepSolver::FindHiddenSubset(int size, SolvingStep &step) const
{
    for (int unit = 0; unit < UnitCount; ++unit) {
        std::array<unsigned, 10> places{};
        unsigned digits = 0;
        for (int digit = 1; digit <= 9; ++digit) {
            places[digit] = PlacesOf(unit, digit);
            if (bitCount(places[digit]) >= 2)
                digits |= digitBit(digit);
        }
        if (bitCount(digits) <= size)
            continue;
        const bool found = forEachCombination(size, digits, [&](unsigned chosen) {
            unsigned positions = 0;
            for (unsigned d = chosen; d != 0; d &= d - 1)
                positions |= places[lowestDigit(d)];
            if (bitCount(positions) != size)
                return false;
            std::vector<Elimination> eliminations;
            for (unsigned p = positions; p != 0; p &= p - 1) {
                const int cell = Units[unit][std::countr_zero(p)];
                for (unsigned d = Candidates[cell] & ~chosen; d != 0; d &= d - 1)
                    eliminations.push_back({cell, lowestDigit(d)});
            }
            return subsetStep(subsetPattern(false, size), chosen, unit, positions,
                              std::move(eliminations), step);
        });
        if (found)
            return true;
    }
    return false;
}

// n rows in which the digit fits only n columns (or the other way round): the digit leaves
// those columns everywhere else.
bool CStepSolver::FindFish(int size, SolvingStep &step) const
{
    for (int digit = 1; digit <= 9; ++digit) {
        for (const int base : {0, FirstColumnUnit}) {
            const int cover = base == 0 ? FirstColumnUnit : 0;
            std::array<unsigned, 9> places{};
            unsigned lines = 0;
            for (int i = 0; i < 9; ++i) {
                places[i] = PlacesOf(base + i, digit);
                const int count = bitCount(places[i]);
                if (count >= 2 && count <= size)
                    lines |= 1u << i;
            }
            const bool found = forEachCombination(size, lines, [&](unsigned chosen) {
                unsigned covered = 0;
                for (unsigned l = chosen; l != 0; l &= l - 1)
                    covered |= places[std::countr_zero(l)];
                if (bitCount(covered) != size)
                    return false;
                std::vector<Elimination> eliminations;
                std::vector<int> cells;
                std::vector<int> units;
                for (unsigned c = covered; c != 0; c &= c - 1) {
                    const int coverLine = cover + std::countr_zero(c);
                    units.push_back(coverLine);
                    for (int i = 0; i < 9; ++i) {
                        const int cell = Units[coverLine][i];
                        if (!(Candidates[cell] & digitBit(digit)))
                            continue;
                        if (chosen >> i & 1)
                            cells.push_back(cell);
                        else
                            eliminations.push_back({cell, digit});
                    }
                }
                if (eliminations.empty())
                    return false;
                for (unsigned l = chosen; l != 0; l &= l - 1)
                    units.push_back(base + std::countr_zero(l));
                step.Pattern = fishPattern(size);
                step.Digits = digitBit(digit);
                step.Cells = std::move(cells);
                step.Units = std::move(units);
                step.Eliminations = std::move(eliminations);
                return true;
            });
            if (found)
                return true;
        }
    }
    return false;
}
