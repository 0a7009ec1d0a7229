#include "model/solvers/trialsolver.h"

#include "model/boardgeometry.h"

#include <array>
#include <bit>
#include <optional>

namespace {

using UnitDigits = std::array<std::uint16_t, 27>;
using OpenCells = std::array<std::int8_t, 81>;

// Places naked singles on the open cells until none is left; true when one runs out of
// candidates.
bool placeNakedSingles(UnitDigits &units, OpenCells &open, int openCount)
{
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

// The digits of each unit and the empty cells of a board, from which trials of one cell start.
class NakedSinglesTrials
{
public:
    explicit NakedSinglesTrials(const BoardDigits &digits)
    {
        for (int cell = 0; cell < 81; ++cell) {
            if (digits[cell] == 0) {
                Open[OpenCount++] = static_cast<std::int8_t>(cell);
                continue;
            }
            for (int unit : BoardGeometry::UnitsOfCell[cell])
                Units[unit] |= digitBit(digits[cell]);
        }
    }

    // Whether naked singles refute the digit in the empty cell: whether placing them after it
    // leaves some empty cell without a candidate.
    bool Refute(int cell, int digit) const
    {
        UnitDigits units = Units;
        for (int unit : BoardGeometry::UnitsOfCell[cell])
            units[unit] |= digitBit(digit);
        OpenCells open{};
        int openCount = 0;
        for (int i = 0; i < OpenCount; ++i) {
            if (Open[i] != cell)
                open[openCount++] = Open[i];
        }
        return placeNakedSingles(units, open, openCount);
    }

private:
    UnitDigits Units{};
    OpenCells Open{};
    int OpenCount = 0;
};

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
    const NakedSinglesTrials trials(grid.Values());
    for (std::uint16_t rest = candidates; rest != 0; rest &= rest - 1) {
        const int digit = std::countr_zero(rest) + 1;
        if (digit != survivor && !trials.Refute(cell, digit))
            return 0;
    }
    return survivor;
}

// The same answer as survivingDigit on a grid that holds only digits of the known solution: its
// digit is always a candidate and survives its trial (whatever singles place from there belongs
// to the solution, so no contradiction can come up), so only the other digits need a trial.
// With naked singles the bit-board trials are left out too: when naked singles refute a digit,
// any singles do. (Each naked placement is in the end state of any singles, by induction: a
// cell whose only candidate is w under placements that the end state holds has no other digit
// there, since a peer would clash, and is not left open with w alone; so the cell that naked
// singles leave without a digit has none in that end state either.)
// The naked-single trials start from the grid's digits, set up again only after a placement.
int survivingKnownDigit(const CCandidateGrid &grid, int cell, int known,
                        const NakedSinglesTrials *trials)
{
    const auto wrong = static_cast<std::uint16_t>(grid.GetCandidates(cell) & ~(1u << (known - 1)));
    if (trials != nullptr) {
        for (std::uint16_t rest = wrong; rest != 0; rest &= rest - 1) {
            if (!trials->Refute(cell, std::countr_zero(rest) + 1))
                return 0;
        }
        return known;
    }
    for (std::uint16_t rest = wrong; rest != 0; rest &= rest - 1) {
        CCandidateGrid trial = grid;
        if (trial.Place(cell, std::countr_zero(rest) + 1))
            return 0;
    }
    return known;
}

// One scan over the empty cells, placing every digit that the trials decide. Cells decided
// earlier in a scan only add information, so the end is the same as placing one per scan.
// -1 on a contradiction, else the number of digits placed.
int placeDecidedCells(CCandidateGrid &grid, const BoardDigits *solution, TrialRefutation refutation)
{
    int placed = 0;
    std::optional<NakedSinglesTrials> trials;
    int trialsEmpty = -1;
    for (int cell = 0; cell < 81 && grid.EmptyCount() > 0; ++cell) {
        if (grid.GetNumber(cell) != 0)
            continue;
        const bool naked = refutation == TrialRefutation::NakedSingles;
        if (solution != nullptr && naked && trialsEmpty != grid.EmptyCount()) {
            trials.emplace(grid.Values());
            trialsEmpty = grid.EmptyCount();
        }
        const int digit = solution != nullptr ? survivingKnownDigit(grid, cell, (*solution)[cell],
                                                                    naked ? &*trials : nullptr)
                                              : survivingDigit(grid, cell, refutation);
        if (digit < 0 || (digit > 0 && !grid.Place(cell, digit)))
            return -1;
        placed += digit > 0 ? 1 : 0;
    }
    return placed;
}

bool solvesWith(const BoardDigits &digits, const BoardDigits *solution, TrialRefutation refutation)
{
    CCandidateGrid grid;
    if (!grid.Load(digits) || !grid.Propagate())
        return false;
    while (grid.EmptyCount() > 0) {
        if (placeDecidedCells(grid, solution, refutation) <= 0)
            return false;
    }
    return true;
}

} // namespace

bool SolvesBySinglesAndTrials(const BoardDigits &digits, TrialRefutation refutation)
{
    return solvesWith(digits, nullptr, refutation);
}

bool SolvesBySinglesAndTrials(const BoardDigits &digits, const BoardDigits &solution,
                              TrialRefutation refutation)
{
    return solvesWith(digits, &solution, refutation);
}
