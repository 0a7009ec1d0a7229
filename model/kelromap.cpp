#include "model/kelromap.h"

#include "model/boardgeometry.h"

#include <cassert>

using namespace BoardGeometry;

namespace {

bool isCell(int cell)
{
    return cell >= 0 && cell < CellCount;
}
std::int32_t bitOf(int digit)
{
    return std::int32_t{1} << (digit - 1);
}

// The mask bit of each cell value; an empty cell has none.
constexpr std::array<std::int32_t, 10> DigitBits{0, 1, 2, 4, 8, 16, 32, 64, 128, 256};

} // namespace

CKelroMap::CKelroMap()
{
    Candidates.fill(AllDigits);
}

// A copy is the whole board, notes included; CopyFrom takes over only the puzzle state.
CKelroMap::CKelroMap(const CKelroMap &other)
{
    CopyFrom(other);
    RestoreNotes(other.CopyNotes());
}

CKelroMap &CKelroMap::operator=(const CKelroMap &other)
{
    if (this != &other) {
        CopyFrom(other);
        RestoreNotes(other.CopyNotes());
    }
    return *this;
}

void CKelroMap::CopyFrom(const CKelroMap &other)
{
    Number = other.Number;
    Const = other.Const;
    Recalc();
}

int CKelroMap::GetNumber(int cell) const
{
    return isCell(cell) ? Number[cell] : -1;
}

std::int32_t CKelroMap::GetCandidates(int cell) const
{
    return isCell(cell) ? Candidates[cell] : 0;
}

int CKelroMap::IsConst(int cell) const
{
    return isCell(cell) ? Const[cell] : 0;
}

int CKelroMap::IsDeadCell(int cell) const
{
    if (!isCell(cell)) {
        return 1;
    }
    return Candidates[cell] == 0 ? 1 : 0;
}

void CKelroMap::SetNumber(int cell, int digit)
{
    if (!isCell(cell) || digit < 0 || digit > 9) {
        return;
    }
    Number[cell] = digit;
    Recalc();
}

void CKelroMap::SetConst(int cell, int flag)
{
    if (!isCell(cell)) {
        return;
    }
    Const[cell] = flag;
    Recalc();
}

int CKelroMap::PutNumber(int cell, int digit)
{
    if (!isCell(cell) || digit < 0 || digit > 9) {
        return PutBadArgument;
    }
    if (Const[cell] != 0) {
        return PutGivenCell;
    }
    if (digit == 0) {
        Number[cell] = 0;
        Recalc();
        return PutPlaced;
    }
    int result = PutNotCandidate;
    if (Number[cell] == 0) {
        if (Candidates[cell] & bitOf(digit)) {
            result = PutPlaced;
        }
    } else {
        // Empty the cell first so that its old digit does not count against the new one.
        Number[cell] = 0;
        Recalc();
        if (Candidates[cell] & bitOf(digit)) {
            result = PutReplaced;
        }
    }
    Number[cell] = digit;
    Recalc();
    // The player's digit replaces the cell's notes.
    if (Notes) {
        (*Notes)[cell] = 0;
        DropNotesIfEmpty();
    }
    return result;
}

void CKelroMap::ClearAnswers()
{
    for (int cell = 0; cell < CellCount; ++cell) {
        if (Const[cell] == 0) {
            Number[cell] = 0;
        }
    }
    Notes.reset();
    Recalc();
}

void CKelroMap::ClearEmptyConsts()
{
    for (int cell = 0; cell < CellCount; ++cell) {
        if (Number[cell] == 0) {
            Const[cell] = 0;
        }
    }
}

void CKelroMap::SetGivens(const std::array<std::int8_t, CellCount> &givens)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        const int digit = givens[cell] >= 1 && givens[cell] <= 9 ? givens[cell] : 0;
        Number[cell] = digit;
        Const[cell] = digit != 0 ? 1 : 0;
    }
    ClearNotes();
    Recalc();
}

// Per unit, the digits present and the digits present more than once give every mask at once:
// an empty cell keeps the digits absent from its three units, and a filled cell keeps its own bit
// unless one of its units holds that digit twice (itself and a peer). This equals narrowing every
// peer's mask by AND, without touching the 20 peers of every filled cell. Written without branches
// on the digits, which follow no pattern the processor could predict.
void CKelroMap::Recalc()
{
    std::array<std::int32_t, 27> seen{};
    std::array<std::int32_t, 27> twice{};
    std::array<int, 10> tally{};
    std::array<std::int32_t, CellCount> bits;

    for (int cell = 0; cell < CellCount; ++cell) {
        const auto digit = static_cast<std::uint32_t>(Number[cell]);
        assert(digit <= 9);
        const std::uint32_t value = digit <= 9 ? digit : 0;
        ++tally[value];
        const std::int32_t bit = DigitBits[value];
        bits[cell] = bit;
        for (int unit : UnitsOfCell[cell]) {
            twice[unit] |= seen[unit] & bit;
            seen[unit] |= bit;
        }
    }

    std::int32_t anyDead = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        const auto &units = UnitsOfCell[cell];
        const std::int32_t bit = bits[cell];
        const std::int32_t filledMask =
            bit & ~(twice[units[0]] | twice[units[1]] | twice[units[2]]);
        const std::int32_t emptyMask =
            AllDigits & ~(seen[units[0]] | seen[units[1]] | seen[units[2]]);
        const std::int32_t mask = bit != 0 ? filledMask : emptyMask;
        Candidates[cell] = mask;
        anyDead |= mask == 0;
    }

    DeadEnd = anyDead;
    EmptyCount = tally[0];
    Complete = 0;
    CompletedNumbers = 0;
    if (DeadEnd) {
        return;
    }
    Complete = EmptyCount == 0 ? 1 : 0;
    for (int digit = 1; digit <= 9; ++digit) {
        if (tally[digit] == 9) {
            CompletedNumbers |= bitOf(digit);
        }
    }
}
