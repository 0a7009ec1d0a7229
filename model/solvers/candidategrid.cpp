#include "model/solvers/candidategrid.h"

#include "model/boardgeometry.h"

#include <bit>

using BoardGeometry::boxOf;
using BoardGeometry::boxUnit;
using BoardGeometry::columnOf;
using BoardGeometry::columnUnit;
using BoardGeometry::rowOf;
using BoardGeometry::rowUnit;

namespace {

using Bands = CCandidateGrid::Bands;

constexpr std::uint32_t FullBand = (1u << 27) - 1;
constexpr std::uint32_t RowSlice = 511;
// The three cells of one box row, three times: the leftmost box of a band.
constexpr std::uint32_t BoxSlice = 0x1C0E07;

// std::has_single_bit would count bits, which is a library call on the portable instruction set.
constexpr bool singleBit(std::uint32_t bits)
{
    return (bits != 0) & ((bits & (bits - 1)) == 0);
}

constexpr int bandOf(int cell)
{
    return cell / 27;
}
constexpr std::uint32_t bitOf(int cell)
{
    return 1u << (cell % 27);
}

constexpr std::array<Bands, 81> makePeerMasks()
{
    std::array<Bands, 81> peers{};
    for (int cell = 0; cell < 81; ++cell) {
        for (int other = 0; other < 81; ++other) {
            const bool peer =
                other != cell && (rowOf(other) == rowOf(cell) ||
                                  columnOf(other) == columnOf(cell) || boxOf(other) == boxOf(cell));
            if (peer)
                peers[cell][bandOf(other)] |= bitOf(other);
        }
    }
    return peers;
}

constexpr std::array<Bands, 81> PeerMasks = makePeerMasks();

constexpr std::array<std::uint8_t, 512> makeBitCounts()
{
    std::array<std::uint8_t, 512> counts{};
    for (int mask = 1; mask < 512; ++mask)
        counts[mask] = static_cast<std::uint8_t>(counts[mask >> 1] + (mask & 1));
    return counts;
}

// A table, because the portable instruction set has no population count.
constexpr std::array<std::uint8_t, 512> BitCounts = makeBitCounts();

// The cells that see some cell of the set: its rows, columns and boxes, bit-sliced. On a board
// that keeps the rules no cell of the set sees another.
Bands unitsTouching(const Bands &cells)
{
    std::uint32_t columns = 0;
    Bands touched{};
    for (int band = 0; band < 3; ++band) {
        const std::uint32_t w = cells[band];
        const std::uint32_t seen = (w | w >> 9 | w >> 18) & RowSlice; // columns of this band
        columns |= seen;
        touched[band] = ((w & RowSlice) ? RowSlice : 0) |
                        ((w & RowSlice << 9) ? RowSlice << 9 : 0) |
                        ((w & RowSlice << 18) ? RowSlice << 18 : 0) | ((seen & 7) ? BoxSlice : 0) |
                        ((seen & 070) ? BoxSlice << 3 : 0) | ((seen & 0700) ? BoxSlice << 6 : 0);
    }
    const std::uint32_t allRows = columns | columns << 9 | columns << 18;
    for (std::uint32_t &band : touched)
        band |= allRows;
    return touched;
}

} // namespace

// All digits at once: the same grid as assigning them one by one, which takes each digit from
// the peers of the cells that hold it and leaves the rest.
bool CCandidateGrid::Load(const BoardDigits &digits)
{
    Placed.fill({0, 0, 0});
    PlacedCount.fill(0);
    Unscanned = AllDigits;
    Open = {FullBand, FullBand, FullBand};
    Value = BoardDigits{};
    Empty = 81;
    std::array<std::uint16_t, BoardGeometry::UnitCount> units{};
    for (int cell = 0; cell < 81; ++cell) {
        const int digit = digits[cell];
        if (digit < 0 || digit > 9)
            return false;
        if (digit == 0)
            continue;
        const auto bit = digitBit(digit);
        // Worked out here rather than read from UnitsOfCell: this runs for every board loaded.
        const int unitsOfCell[3] = {rowUnit(cell), columnUnit(cell), boxUnit(cell)};
        for (int unit : unitsOfCell) {
            if (units[unit] & bit)
                return false; // the digit is already in a row, column or box of the cell
            units[unit] |= bit;
        }
        Placed[digit - 1][bandOf(cell)] |= bitOf(cell);
        ++PlacedCount[digit - 1];
        Open[bandOf(cell)] &= ~bitOf(cell);
        Value[cell] = static_cast<std::int8_t>(digit);
        --Empty;
    }
    for (int digit = 1; digit <= 9; ++digit)
        ResetPositions(digit);
    bool contradiction = false;
    for (int band = 0; band < 3; ++band) {
        std::uint32_t any = 0;
        for (const Bands &positions : Positions)
            any |= positions[band] & Open[band];
        contradiction |= (Open[band] & ~any) != 0;
    }
    return !contradiction;
}

void CCandidateGrid::Remove(int cell)
{
    const int digit = Value[cell];
    if (digit == 0)
        return;
    const int band = bandOf(cell);
    Placed[digit - 1][band] &= ~bitOf(cell);
    --PlacedCount[digit - 1];
    Open[band] |= bitOf(cell);
    Value[cell] = 0;
    ++Empty;
    ResetPositions(digit);
    Unscanned = AllDigits;
}

// The digit may stand where it stands and wherever no cell holding it is seen.
void CCandidateGrid::ResetPositions(int digit)
{
    const Bands &placed = Placed[digit - 1];
    const Bands touched = unitsTouching(placed);
    for (int band = 0; band < 3; ++band)
        Positions[digit - 1][band] = (FullBand & ~touched[band]) | placed[band];
}

bool CCandidateGrid::Place(int cell, int digit)
{
    return Assign(cell, digit) && Propagate();
}

// Writes the digit and takes it from the cell's peers; the consequences are left to Propagate.
// The naked singles know that the digit is the cell's only candidate.
bool CCandidateGrid::Assign(int cell, int digit, bool onlyCandidate)
{
    const int band = bandOf(cell);
    const std::uint32_t bit = bitOf(cell);
    Bands &own = Positions[digit - 1];
    if (!(Open[band] & bit) || !(own[band] & bit))
        return false;
    // Closing the cell changes the open cells of every digit it could hold.
    Unscanned |= onlyCandidate ? digitBit(digit) : DigitsAt(band, bit);
    for (int k = 0; k < 3; ++k)
        own[k] &= ~PeerMasks[cell][k];
    Placed[digit - 1][band] |= bit;
    ++PlacedCount[digit - 1];
    Open[band] &= ~bit;
    Value[cell] = static_cast<std::int8_t>(digit);
    --Empty;
    return true;
}

bool CCandidateGrid::Propagate()
{
    bool contradiction = false;
    while (Empty > 0 && !contradiction) {
        if (PlaceNakedSingles(contradiction) > 0 || contradiction)
            continue;
        if (PlaceHiddenSingles(contradiction) == 0)
            break;
    }
    return !contradiction;
}

// Propagate's loop with a stop; kept apart, so that the searches' many calls of Propagate do not
// pay for the check.
bool CCandidateGrid::PropagateUntilFilled(const Bands &cells)
{
    const auto filled = [&] {
        return ((Open[0] & cells[0]) | (Open[1] & cells[1]) | (Open[2] & cells[2])) == 0;
    };
    bool contradiction = false;
    while (Empty > 0 && !contradiction && !filled()) {
        if (PlaceNakedSingles(contradiction) > 0 || contradiction)
            continue;
        if (PlaceHiddenSingles(contradiction) == 0)
            break;
    }
    return !contradiction;
}

void CCandidateGrid::Exclude(int cell, int digit)
{
    Positions[digit - 1][bandOf(cell)] &= ~bitOf(cell);
    Unscanned |= digitBit(digit);
}

// Counts the candidates of all empty cells at once, bit-sliced: cells with none are a
// contradiction, cells with one get their digit, digit by digit.
int CCandidateGrid::PlaceNakedSingles(bool &contradiction)
{
    int placed = 0;
    for (int band = 0; band < 3 && !contradiction; ++band) {
        std::uint32_t once = 0;
        std::uint32_t twice = 0;
        for (const Bands &positions : Positions) {
            const std::uint32_t open = positions[band] & Open[band];
            twice |= once & open;
            once |= open;
        }
        if (Open[band] & ~once) {
            contradiction = true;
            break;
        }
        const std::uint32_t singles = once & ~twice;
        if (singles == 0)
            continue;
        for (int digit = 0; digit < 9 && !contradiction; ++digit) {
            // The cells whose one candidate is this digit; one that an earlier single of the
            // batch has taken it from is left open, and found below.
            for (std::uint32_t cells = singles & Positions[digit][band] & Open[band]; cells != 0;
                 cells &= cells - 1) {
                const int cell = band * 27 + std::countr_zero(cells);
                if (!Assign(cell, digit + 1, true)) {
                    contradiction = true;
                    break;
                }
                ++placed;
            }
        }
        // A single whose digit an earlier single of the batch took has no candidate left.
        contradiction |= (singles & Open[band]) != 0;
    }
    return placed;
}

int CCandidateGrid::PlaceHiddenSingles(bool &contradiction)
{
    int placed = 0;
    for (int digit = 1; digit <= 9 && !contradiction; ++digit) {
        const auto bit = digitBit(digit);
        if (!(Unscanned & bit))
            continue;
        Unscanned &= ~bit;
        if (PlacedCount[digit - 1] < 9)
            placed += PlaceHiddenSinglesOf(digit, contradiction);
    }
    return placed;
}

// All 27 units of one digit at once, without a branch per unit: the rows and boxes with a single
// open cell, the columns too (bit-sliced over the rows), and whether some unit has neither the
// digit nor a place for it. Only what was found is then placed.
int CCandidateGrid::PlaceHiddenSinglesOf(int digit, bool &contradiction)
{
    const Bands &positions = Positions[digit - 1];
    const Bands &holders = Placed[digit - 1];
    Bands open{};
    std::uint32_t rowSingles = 0, boxSingles = 0, missing = 0;
    std::uint32_t once = 0, twice = 0, columnsSeen = 0;
    for (int band = 0; band < 3; ++band) {
        open[band] = positions[band] & Open[band];
        const std::uint32_t seen = open[band] | holders[band];
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t row = (open[band] >> (9 * k)) & RowSlice;
            const std::uint32_t box = (open[band] >> (3 * k)) & BoxSlice;
            rowSingles |= static_cast<std::uint32_t>(singleBit(row)) << (3 * band + k);
            boxSingles |= static_cast<std::uint32_t>(singleBit(box)) << (3 * band + k);
            missing |= static_cast<std::uint32_t>(((seen >> (9 * k)) & RowSlice) == 0);
            missing |= static_cast<std::uint32_t>(((seen >> (3 * k)) & BoxSlice) == 0);
            twice |= once & row;
            once |= row;
            columnsSeen |= (seen >> (9 * k)) & RowSlice;
        }
    }
    if (missing || columnsSeen != RowSlice) {
        contradiction = true;
        return 0;
    }
    const std::uint32_t columnSingles = once & ~twice;
    if ((rowSingles | boxSingles | columnSingles) == 0)
        return 0;
    int placed = 0;
    for (; rowSingles != 0 && !contradiction; rowSingles &= rowSingles - 1) {
        const int row = std::countr_zero(rowSingles);
        const int shift = 9 * (row % 3);
        const int cell = (row / 3) * 27 + shift + std::countr_zero(open[row / 3] >> shift);
        placed += PlaceSingle(cell, digit, contradiction);
    }
    for (; boxSingles != 0 && !contradiction; boxSingles &= boxSingles - 1) {
        const int box = std::countr_zero(boxSingles);
        const int shift = 3 * (box % 3);
        const std::uint32_t cells = (open[box / 3] >> shift) & BoxSlice;
        placed +=
            PlaceSingle((box / 3) * 27 + shift + std::countr_zero(cells), digit, contradiction);
    }
    for (std::uint32_t columns = columnSingles; columns != 0 && !contradiction;
         columns &= columns - 1) {
        const int column = std::countr_zero(columns);
        int cell = column;
        while (!(open[bandOf(cell)] & bitOf(cell)))
            cell += 9;
        placed += PlaceSingle(cell, digit, contradiction);
    }
    return placed;
}

// The only place of the digit in a unit, as one scan found it. The same cell may be the only
// place in its row and in its box; a place taken since by another of the scan is a contradiction
// (two units need the digit in cells that see each other).
int CCandidateGrid::PlaceSingle(int cell, int digit, bool &contradiction)
{
    if (Value[cell] == digit)
        return 0;
    if (Assign(cell, digit))
        return 1;
    contradiction = true;
    return 0;
}

bool CCandidateGrid::IsForced(int cell, int digit) const
{
    const int band = bandOf(cell);
    const std::uint32_t bit = bitOf(cell);
    if (GetCandidates(cell) == digitBit(digit))
        return true;
    const Bands &positions = Positions[digit - 1];
    const std::uint32_t open = positions[band] & Open[band];
    if ((open & RowSlice << (9 * (rowOf(cell) % 3))) == bit)
        return true;
    if ((open & BoxSlice << (3 * (columnOf(cell) / 3))) == bit)
        return true;
    const std::uint32_t column = 0x40201u << columnOf(cell); // the column's cells in one band
    std::uint32_t others = open & column & ~bit;
    for (int k = 0; k < 3; ++k)
        others |= k != band ? positions[k] & Open[k] & column : 0;
    return others == 0;
}

std::uint16_t CCandidateGrid::GetCandidates(int cell) const
{
    const int band = bandOf(cell);
    const std::uint32_t bit = bitOf(cell);
    return (Open[band] & bit) ? DigitsAt(band, bit) : 0;
}

// Without a branch per digit: this runs for every placement.
std::uint16_t CCandidateGrid::DigitsAt(int band, std::uint32_t bit) const
{
    unsigned mask = 0;
    for (int digit = 0; digit < 9; ++digit)
        mask |= static_cast<unsigned>((Positions[digit][band] & bit) != 0) << digit;
    return static_cast<std::uint16_t>(mask);
}

// Cells with one or two candidates are found bit-sliced; only boards without them are scanned.
int CCandidateGrid::FewestCandidatesCell() const
{
    if (Empty == 0)
        return -1;
    std::uint32_t exactlyTwo[3] = {0, 0, 0};
    for (int band = 0; band < 3; ++band) {
        std::uint32_t once = 0, twice = 0, thrice = 0;
        for (const Bands &positions : Positions) {
            const std::uint32_t open = positions[band] & Open[band];
            thrice |= twice & open;
            twice |= once & open;
            once |= open;
        }
        const std::uint32_t fewest = Open[band] & ~twice; // no or one candidate
        if (fewest)
            return band * 27 + std::countr_zero(fewest);
        exactlyTwo[band] = twice & ~thrice;
    }
    for (int band = 0; band < 3; ++band) {
        if (exactlyTwo[band])
            return band * 27 + std::countr_zero(exactlyTwo[band]);
    }
    int best = -1;
    int bestCount = 10;
    for (int cell = 0; cell < 81; ++cell) {
        const int count = BitCounts[GetCandidates(cell)];
        if (count > 0 && count < bestCount) {
            best = cell;
            bestCount = count;
        }
    }
    return best;
}
