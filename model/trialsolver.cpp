#include "model/trialsolver.h"

#include "model/boardgeometry.h"

#include <array>
#include <bit>

namespace {

using Digits = CCandidateGrid::Digits;

// Places naked singles until none is left; true when some empty cell runs out of candidates.
bool nakedSinglesRefute(const Digits &digits)
{
    std::array<std::uint16_t, 27> units{};
    std::array<std::int8_t, 81> open{};
    int openCount = 0;
    for (int cell = 0; cell < 81; ++cell) {
        if (digits[cell] == 0) {
            open[openCount++] = static_cast<std::int8_t>(cell);
            continue;
        }
        for (int unit : BoardGeometry::UnitsOfCell[cell])
            units[unit] |= static_cast<std::uint16_t>(1u << (digits[cell] - 1));
    }
    for (bool placed = true; placed;) {
        placed = false;
        for (int i = 0; i < openCount; ++i) {
            const auto [row, column, box] = BoardGeometry::UnitsOfCell[open[i]];
            const unsigned candidates = 511u & ~(units[row] | units[column] | units[box]);
            if (candidates == 0)
                return true;
            if (candidates & (candidates - 1))
                continue;
            for (int unit : {row, column, box})
                units[unit] |= static_cast<std::uint16_t>(candidates);
            open[i--] = open[--openCount];
            placed = true;
        }
    }
    return false;
}

// The one digit of the cell that survives its trial, 0 when several do, -1 when none does. A
// refutation by naked singles is also one by any singles, so the bit boards sort out first the
// cells that cannot be decided.
int survivingDigit(const CCandidateGrid &grid, int cell, TrialRefutation refutation)
{
    int survivor = 0;
    const std::uint16_t candidates = grid.GetCandidates(cell);
    for (std::uint16_t rest = candidates; rest != 0; rest &= rest - 1) {
        const int digit = std::countr_zero(rest) + 1;
        CCandidateGrid trial = grid;
        if (!trial.Place(cell, digit))
            continue;
        if (survivor != 0)
            return 0;
        survivor = digit;
    }
    if (survivor == 0 || refutation == TrialRefutation::AnySingles)
        return survivor == 0 ? -1 : survivor;
    Digits digits = grid.Values();
    for (std::uint16_t rest = candidates; rest != 0; rest &= rest - 1) {
        const int digit = std::countr_zero(rest) + 1;
        digits[cell] = static_cast<std::int8_t>(digit);
        if (digit != survivor && !nakedSinglesRefute(digits))
            return 0;
    }
    return survivor;
}

// One scan over the empty cells, placing every digit that the trials decide. Cells decided
// earlier in a scan only add information, so the end is the same as placing one per scan.
// -1 on a contradiction, else the number of digits placed.
int placeDecidedCells(CCandidateGrid &grid, TrialRefutation refutation)
{
    int placed = 0;
    for (int cell = 0; cell < 81 && grid.EmptyCount() > 0; ++cell) {
        if (grid.GetNumber(cell) != 0)
            continue;
        const int digit = survivingDigit(grid, cell, refutation);
        if (digit < 0 || (digit > 0 && !grid.Place(cell, digit)))
            return -1;
        placed += digit > 0 ? 1 : 0;
    }
    return placed;
}

} // namespace

bool SolvesBySinglesAndTrials(const Digits &digits, TrialRefutation refutation)
{
    CCandidateGrid grid;
    if (!grid.Load(digits) || !grid.Propagate())
        return false;
    while (grid.EmptyCount() > 0) {
        if (placeDecidedCells(grid, refutation) <= 0)
            return false;
    }
    return true;
}
