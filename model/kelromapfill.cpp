#include "model/kelromap.h"

#include "model/boardgeometry.h"

#include <bit>

using namespace BoardGeometry;

namespace {

std::int32_t bitOf(int digit)
{
    return std::int32_t{1} << (digit - 1);
}

bool unitHolds(const std::array<std::int32_t, CellCount> &number, const Unit &unit, int digit)
{
    for (int cell : unit) {
        if (number[cell] == digit) {
            return true;
        }
    }
    return false;
}

// The digits that some cell of the unit other than cell may still take.
std::int32_t othersCandidates(const std::array<std::int32_t, CellCount> &candidates,
                              const Unit &unit, int cell)
{
    std::int32_t mask = 0;
    for (int other : unit) {
        if (other != cell) {
            mask |= candidates[other];
        }
    }
    return mask;
}

} // namespace

int CKelroMap::SinglePassResult() const
{
    if (DeadEnd) {
        return FillDeadEnd;
    }
    return Complete ? FillComplete : FillRemaining;
}

// One pass over all units of one kind. The masks stay those of the last Recalc for the whole
// pass, while the digits are read as they are written, so a cell filled earlier in the pass can
// still be counted for another digit (and then blocks it) but is never overwritten.
int CKelroMap::FillUnitsForced(const UnitList &units)
{
    for (int digit = 1; digit <= 9; ++digit) {
        const std::int32_t bit = bitOf(digit);
        for (const Unit &unit : units) {
            if (unitHolds(Number, unit, digit)) {
                continue;
            }
            int places = 0;
            for (int cell : unit) {
                if (Candidates[cell] & bit) {
                    ++places;
                }
            }
            if (places != 1) {
                continue;
            }
            for (int cell : unit) {
                if ((Candidates[cell] & bit) && Number[cell] == 0) {
                    Number[cell] = digit;
                }
            }
        }
    }
    Recalc();
    return SinglePassResult();
}

int CKelroMap::FillBoxForced()
{
    return FillUnitsForced(Boxes);
}

int CKelroMap::FillRowForced()
{
    return FillUnitsForced(Rows);
}

int CKelroMap::FillColumnForced()
{
    return FillUnitsForced(Columns);
}

int CKelroMap::FillCellForced()
{
    for (int cell = 0; cell < CellCount; ++cell) {
        if (Number[cell] != 0) {
            continue;
        }
        const std::int32_t mask = Candidates[cell];
        if (mask != 0 && (mask & (mask - 1)) == 0) {
            Number[cell] = std::countr_zero(static_cast<std::uint32_t>(mask)) + 1;
        }
    }
    Recalc();
    return SinglePassResult();
}

// The first candidate of the cell that is its only candidate, or the only place for that digit in
// the cell's column, row or box; 0 when there is none. A digit passes one of the unit tests
// exactly when no other cell of that unit has it, so the lowest such digit is the first to pass.
int CKelroMap::ForcedDigitAt(int cell) const
{
    const std::int32_t mask = Candidates[cell];
    if (mask == 0) {
        return 0;
    }
    if ((mask & (mask - 1)) == 0) {
        return std::countr_zero(static_cast<std::uint32_t>(mask)) + 1;
    }
    const std::int32_t elsewhere = othersCandidates(Candidates, Columns[columnOf(cell)], cell) &
                                   othersCandidates(Candidates, Rows[rowOf(cell)], cell) &
                                   othersCandidates(Candidates, boxContaining(cell), cell);
    const std::int32_t forced = mask & ~elsewhere;
    return forced ? std::countr_zero(static_cast<std::uint32_t>(forced)) + 1 : 0;
}

int CKelroMap::FillAllForced()
{
    int emptyBefore;
    do {
        emptyBefore = EmptyCount;
        for (const Unit &column : Columns) {
            for (int cell : column) {
                if (Number[cell] != 0) {
                    continue;
                }
                const int digit = ForcedDigitAt(cell);
                if (digit == 0) {
                    continue;
                }
                Number[cell] = digit;
                Recalc();
                if (DeadEnd) {
                    return FillDeadEnd;
                }
            }
        }
    } while (EmptyCount < emptyBefore);
    return EmptyCount == 0 ? FillComplete : FillRemaining;
}

// Same result as CopyFrom: the derived values of a board always equal what Recalc would give,
// so copying them saves one recalculation per trial.
void CKelroMap::CopyStateFrom(const CKelroMap &other)
{
    Number = other.Number;
    Candidates = other.Candidates;
    Const = other.Const;
    DeadEnd = other.DeadEnd;
    Complete = other.Complete;
    EmptyCount = other.EmptyCount;
    CompletedNumbers = other.CompletedNumbers;
}

// Tries every candidate of the cell on the scratch board and counts those that the exhaustive
// fill does not lead into a contradiction.
int CKelroMap::CountViableDigits(int cell, CKelroMap &scratch, int &lastViable) const
{
    int viable = 0;
    for (int digit = 1; digit <= 9; ++digit) {
        if (!(Candidates[cell] & bitOf(digit))) {
            continue;
        }
        scratch.CopyStateFrom(*this);
        scratch.Number[cell] = digit;
        scratch.Recalc();
        if (scratch.FillAllForced() != FillDeadEnd) {
            ++viable;
            lastViable = digit;
        }
    }
    return viable;
}

int CKelroMap::TrialStep()
{
    CKelroMap scratch;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (Number[cell] != 0) {
            continue;
        }
        int lastViable = 0;
        const int viable = CountViableDigits(cell, scratch, lastViable);
        if (viable == 1) {
            Number[cell] = lastViable;
            Recalc();
            return FillRemaining;
        }
        if (viable == 0) {
            return FillDeadEnd;
        }
    }
    return FillDeadEnd;
}

int CKelroMap::AutoSolve()
{
    while (FillAllForced() == FillRemaining && TrialStep() == FillRemaining) {
    }
    return DeadEnd ? FillDeadEnd : FillComplete;
}
