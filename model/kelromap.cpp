#include "model/kelromap.h"

#include "model/boardgeometry.h"

#include <cassert>

using namespace BoardGeometry;

namespace {

bool isCell(int cell)
{
    return cell >= 0 && cell < CellCount;
}
bool isDigit(int value)
{
    return value >= 1 && value <= 9;
}
std::int32_t bitOf(int digit)
{
    return std::int32_t{1} << (digit - 1);
}

} // namespace

CKelroMap::CKelroMap()
{
    Candidates.fill(AllDigits);
}

CKelroMap::CKelroMap(const CKelroMap &other)
{
    CopyFrom(other);
}

CKelroMap &CKelroMap::operator=(const CKelroMap &other)
{
    CopyFrom(other);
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
    return result;
}

void CKelroMap::ClearAnswers()
{
    for (int cell = 0; cell < CellCount; ++cell) {
        if (Const[cell] == 0) {
            Number[cell] = 0;
        }
    }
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

// Per unit, the digits present and the digits present more than once give every mask at once:
// an empty cell keeps the digits absent from its three units, and a filled cell keeps its own bit
// unless one of its units holds that digit twice (itself and a peer). This equals narrowing every
// peer's mask by AND, without touching the 20 peers of every filled cell.
void CKelroMap::Recalc()
{
    std::array<std::int32_t, 9> rowSeen{}, rowTwice{};
    std::array<std::int32_t, 9> columnSeen{}, columnTwice{};
    std::array<std::int32_t, 9> boxSeen{}, boxTwice{};
    std::array<int, 10> tally{};

    for (int cell = 0; cell < CellCount; ++cell) {
        const int digit = Number[cell];
        assert(digit >= 0 && digit <= 9);
        if (!isDigit(digit)) {
            ++tally[0];
            continue;
        }
        ++tally[digit];
        const std::int32_t bit = bitOf(digit);
        const int row = rowOf(cell);
        const int column = columnOf(cell);
        const int box = boxOf(cell);
        rowTwice[row] |= rowSeen[row] & bit;
        rowSeen[row] |= bit;
        columnTwice[column] |= columnSeen[column] & bit;
        columnSeen[column] |= bit;
        boxTwice[box] |= boxSeen[box] & bit;
        boxSeen[box] |= bit;
    }

    DeadEnd = 0;
    Complete = 0;
    EmptyCount = 0;
    CompletedNumbers = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        const int row = rowOf(cell);
        const int column = columnOf(cell);
        const int box = boxOf(cell);
        const int digit = Number[cell];
        std::int32_t mask;
        if (isDigit(digit)) {
            mask = bitOf(digit) & ~(rowTwice[row] | columnTwice[column] | boxTwice[box]);
        } else {
            mask = AllDigits & ~(rowSeen[row] | columnSeen[column] | boxSeen[box]);
            ++EmptyCount;
        }
        Candidates[cell] = mask;
        if (mask == 0) {
            DeadEnd = 1;
        }
    }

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
