#include "model/candidategrid.h"

#include "model/boardgeometry.h"

#include <bit>

using BoardGeometry::boxOf;
using BoardGeometry::columnOf;
using BoardGeometry::rowOf;

namespace {

using Bands = CCandidateGrid::Bands;

constexpr std::uint32_t FullBand = (1u << 27) - 1;
constexpr std::uint32_t RowSlice = 511;
// The three cells of one box row, three times: the leftmost box of a band.
constexpr std::uint32_t BoxSlice = 0x1C0E07;

// std::has_single_bit would count bits, which is a library call on the portable instruction set.
constexpr bool singleBit(std::uint32_t bits)
{
    return bits != 0 && (bits & (bits - 1)) == 0;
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

} // namespace

bool CCandidateGrid::Load(const Digits &digits)
{
    Positions.fill({FullBand, FullBand, FullBand});
    Placed.fill({0, 0, 0});
    Open = {FullBand, FullBand, FullBand};
    Value = Digits{};
    Empty = 81;
    for (int cell = 0; cell < 81; ++cell) {
        const int digit = digits[cell];
        if (digit < 0 || digit > 9)
            return false;
        if (digit != 0 && !Assign(cell, digit))
            return false; // the digit is already in a row, column or box of the cell
    }
    bool contradiction = false;
    for (int band = 0; band < 3; ++band) {
        std::uint32_t any = 0;
        for (const Bands &positions : Positions)
            any |= positions[band] & Open[band];
        contradiction |= (Open[band] & ~any) != 0;
    }
    return !contradiction;
}

bool CCandidateGrid::Place(int cell, int digit)
{
    return Assign(cell, digit) && Propagate();
}

// Writes the digit and takes it from the cell's peers; the consequences are left to Propagate.
bool CCandidateGrid::Assign(int cell, int digit)
{
    const int band = bandOf(cell);
    const std::uint32_t bit = bitOf(cell);
    Bands &own = Positions[digit - 1];
    if (!(Open[band] & bit) || !(own[band] & bit))
        return false;
    for (int k = 0; k < 3; ++k)
        own[k] &= ~PeerMasks[cell][k];
    Placed[digit - 1][band] |= bit;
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

// Counts the candidates of all empty cells at once, bit-sliced: cells with none are a
// contradiction, cells with one get their digit.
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
        for (std::uint32_t singles = once & ~twice; singles != 0; singles &= singles - 1) {
            const int cell = band * 27 + std::countr_zero(singles);
            const std::uint16_t candidates = GetCandidates(cell);
            // An earlier single of this batch may have taken the cell's last candidate.
            if (candidates == 0 || !Assign(cell, std::countr_zero(candidates) + 1)) {
                contradiction = true;
                break;
            }
            ++placed;
        }
    }
    return placed;
}

int CCandidateGrid::PlaceHiddenSingles(bool &contradiction)
{
    int placed = 0;
    for (int digit = 1; digit <= 9 && !contradiction; ++digit) {
        placed += PlaceRowSingles(digit, contradiction);
        if (!contradiction)
            placed += PlaceColumnSingles(digit, contradiction);
        if (!contradiction)
            placed += PlaceBoxSingles(digit, contradiction);
    }
    return placed;
}

// The only place of the digit in a unit, found by one scan; another place of the same scan may
// have taken it since (two units that need the digit in the same row or box), a contradiction.
int CCandidateGrid::PlaceSingle(int cell, int digit, bool &contradiction)
{
    if (Assign(cell, digit))
        return 1;
    contradiction = true;
    return 0;
}

int CCandidateGrid::PlaceRowSingles(int digit, bool &contradiction)
{
    int placed = 0;
    const Bands &positions = Positions[digit - 1];
    const Bands &holders = Placed[digit - 1];
    for (int row = 0; row < 9 && !contradiction; ++row) {
        const int band = row / 3;
        const int shift = 9 * (row % 3);
        const std::uint32_t open = ((positions[band] & Open[band]) >> shift) & RowSlice;
        if ((open | ((holders[band] >> shift) & RowSlice)) == 0) {
            contradiction = true;
            break;
        }
        if (singleBit(open))
            placed += PlaceSingle(row * 9 + std::countr_zero(open), digit, contradiction);
    }
    return placed;
}

int CCandidateGrid::PlaceColumnSingles(int digit, bool &contradiction)
{
    const Bands &positions = Positions[digit - 1];
    const Bands &holders = Placed[digit - 1];
    std::uint32_t any = 0;
    std::uint32_t once = 0;
    std::uint32_t twice = 0;
    std::array<std::uint32_t, 9> rows{};
    for (int row = 0; row < 9; ++row) {
        const int band = row / 3;
        const int shift = 9 * (row % 3);
        any |= (((positions[band] & Open[band]) | holders[band]) >> shift) & RowSlice;
        rows[row] = ((positions[band] & Open[band]) >> shift) & RowSlice;
        twice |= once & rows[row];
        once |= rows[row];
    }
    if (any != RowSlice) {
        contradiction = true;
        return 0;
    }
    int placed = 0;
    for (std::uint32_t singles = once & ~twice; singles != 0 && !contradiction;
         singles &= singles - 1) {
        const int column = std::countr_zero(singles);
        int row = 0;
        while (!(rows[row] & (1u << column)))
            ++row;
        placed += PlaceSingle(row * 9 + column, digit, contradiction);
    }
    return placed;
}

int CCandidateGrid::PlaceBoxSingles(int digit, bool &contradiction)
{
    int placed = 0;
    const Bands &positions = Positions[digit - 1];
    const Bands &holders = Placed[digit - 1];
    for (int box = 0; box < 9 && !contradiction; ++box) {
        const int band = box / 3;
        const int shift = 3 * (box % 3);
        const std::uint32_t open = ((positions[band] & Open[band]) >> shift) & BoxSlice;
        if ((open | ((holders[band] >> shift) & BoxSlice)) == 0) {
            contradiction = true;
            break;
        }
        if (singleBit(open)) {
            const int cell = band * 27 + std::countr_zero(open) + shift;
            placed += PlaceSingle(cell, digit, contradiction);
        }
    }
    return placed;
}

std::uint16_t CCandidateGrid::GetCandidates(int cell) const
{
    const int band = bandOf(cell);
    const std::uint32_t bit = bitOf(cell);
    if (!(Open[band] & bit))
        return 0;
    std::uint16_t mask = 0;
    for (int digit = 0; digit < 9; ++digit) {
        if (Positions[digit][band] & bit)
            mask |= static_cast<std::uint16_t>(1u << digit);
    }
    return mask;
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
