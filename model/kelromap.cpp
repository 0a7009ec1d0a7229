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

constexpr std::array<std::uint8_t, 512> makeBitCounts()
{
    std::array<std::uint8_t, 512> counts{};
    for (int mask = 1; mask < 512; ++mask) {
        counts[mask] = static_cast<std::uint8_t>(counts[mask >> 1] + (mask & 1));
    }
    return counts;
}
// Digits per mask; a table, because the portable instruction set has no population count.
constexpr std::array<std::uint8_t, 512> BitCounts = makeBitCounts();

} // namespace

CKelroMap::CKelroMap() = default;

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

// An empty cell keeps the digits that no peer holds; a filled cell keeps its own digit unless a
// peer holds it too.
std::int32_t CKelroMap::GetCandidates(int cell) const
{
    if (!isCell(cell)) {
        return 0;
    }
    std::int32_t seen = 0;
    for (int peer : Peers[cell]) {
        seen |= DigitBits[Number[peer]];
    }
    const std::int32_t own = Number[cell] == 0 ? AllDigits : DigitBits[Number[cell]];
    return own & ~seen;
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
    return GetCandidates(cell) == 0 ? 1 : 0;
}

std::uint32_t CKelroMap::GetDuplicateUnits(int cell) const
{
    if (!isCell(cell) || Number[cell] == 0) {
        return 0;
    }
    std::uint32_t units = 0;
    for (const int unit : UnitsOfCell[cell]) {
        for (const int peer : Units[unit]) {
            if (peer != cell && Number[peer] == Number[cell]) {
                units |= std::uint32_t{1} << unit;
            }
        }
    }
    return units;
}

void CKelroMap::SetNumber(int cell, int digit)
{
    if (!isCell(cell) || digit < 0 || digit > 9) {
        return;
    }
    Number[cell] = static_cast<std::int8_t>(digit);
    Recalc();
}

// The flag is kept as given or not: a byte holds no more.
void CKelroMap::SetConst(int cell, int flag)
{
    if (!isCell(cell)) {
        return;
    }
    Const[cell] = flag != 0 ? 1 : 0;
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
        if (GetCandidates(cell) & bitOf(digit)) {
            result = PutPlaced;
        }
    } else {
        // Empty the cell first so that its old digit does not count against the new one.
        Number[cell] = 0;
        Recalc();
        if (GetCandidates(cell) & bitOf(digit)) {
            result = PutReplaced;
        }
    }
    Number[cell] = static_cast<std::int8_t>(digit);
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

void CKelroMap::SetGivens(const BoardDigits &givens)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        const int digit = givens[cell] >= 1 && givens[cell] <= 9 ? givens[cell] : 0;
        Number[cell] = static_cast<std::int8_t>(digit);
        Const[cell] = digit != 0 ? 1 : 0;
    }
    ClearNotes();
    Recalc();
}

// A dead end is a digit twice in some unit, or an empty cell whose units hold all nine digits;
// both follow from the digits present per unit, without narrowing every peer's mask as the rules
// put it: a unit holds no digit twice exactly when it holds as many digits as it has filled
// cells. Written without branches on the digits, which follow no pattern the processor could
// predict.
void CKelroMap::Recalc()
{
    std::array<std::uint32_t, Size> rows{};
    std::array<std::uint32_t, Size> columns{};
    std::array<std::uint32_t, Size> boxes{};
    int filled = 0;
    for (int row = 0; row < Size; ++row) {
        std::uint32_t inRow = 0;
        for (int stack = 0; stack < 3; ++stack) {
            std::uint32_t inSegment = 0;
            for (int column = stack * 3; column < stack * 3 + 3; ++column) {
                const int digit = Number[row * Size + column];
                assert(digit >= 0 && digit <= 9);
                const std::uint32_t bit = DigitBits[digit];
                columns[column] |= bit;
                inSegment |= bit;
                filled += digit != 0;
            }
            boxes[row / 3 * 3 + stack] |= inSegment;
            inRow |= inSegment;
        }
        rows[row] = inRow;
    }
    int distinct = 0;
    for (int i = 0; i < Size; ++i) {
        distinct += BitCounts[rows[i]] + BitCounts[columns[i]] + BitCounts[boxes[i]];
    }
    // A board with a digit twice is a dead end already, and a full one has no empty cell to
    // block: only the others need the look at every cell.
    const bool twice = distinct != 3 * filled;
    const bool blocked = !twice && filled != CellCount && HasBlockedCell(rows, columns, boxes);

    DeadEnd = twice || blocked ? 1 : 0;
    EmptyCount = static_cast<std::uint8_t>(CellCount - filled);
    Complete = !DeadEnd && filled == CellCount ? 1 : 0;
    // Without duplicates a digit stands nine times exactly when every row holds it.
    std::uint32_t everyRow = AllDigits;
    for (const std::uint32_t digits : rows) {
        everyRow &= digits;
    }
    CompletedNumbers = DeadEnd ? 0 : static_cast<std::uint16_t>(everyRow);
}

// Whether an empty cell sees all nine digits in its units.
bool CKelroMap::HasBlockedCell(const UnitMasks &rows, const UnitMasks &columns,
                               const UnitMasks &boxes) const
{
    std::uint32_t blocked = 0;
    for (int band = 0; band < 3; ++band) {
        // What the column and the box show each cell of the band, the same for its three rows.
        std::array<std::uint32_t, Size> columnAndBox{};
        for (int column = 0; column < Size; ++column) {
            columnAndBox[column] = columns[column] | boxes[band * 3 + column / 3];
        }
        for (int row = band * 3; row < band * 3 + 3; ++row) {
            const std::uint32_t inRow = rows[row];
            for (int column = 0; column < Size; ++column) {
                blocked |= static_cast<std::uint32_t>(Number[row * Size + column] == 0) &
                           static_cast<std::uint32_t>((inRow | columnAndBox[column]) == 511);
            }
        }
    }
    return blocked != 0;
}

// Per unit, the digits present and the digits present more than once give every mask at once:
// an empty cell keeps the digits absent from its three units, and a filled cell keeps its own bit
// unless one of its units holds that digit twice (itself and a peer).
BoardCandidates CKelroMap::BoardCandidatesNow() const
{
    std::array<std::int32_t, 27> seen{};
    std::array<std::int32_t, 27> twice{};
    for (int cell = 0; cell < CellCount; ++cell) {
        const std::int32_t bit = DigitBits[Number[cell]];
        for (int unit : UnitsOfCell[cell]) {
            twice[unit] |= seen[unit] & bit;
            seen[unit] |= bit;
        }
    }
    BoardCandidates masks{};
    for (int cell = 0; cell < CellCount; ++cell) {
        const auto &units = UnitsOfCell[cell];
        const std::int32_t bit = DigitBits[Number[cell]];
        masks[cell] = bit != 0 ? bit & ~(twice[units[0]] | twice[units[1]] | twice[units[2]])
                               : AllDigits & ~(seen[units[0]] | seen[units[1]] | seen[units[2]]);
    }
    return masks;
}
