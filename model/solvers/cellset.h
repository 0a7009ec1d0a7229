#pragma once

#include "model/boarddigits.h"
#include "model/boardgeometry.h"

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <vector>

// Population count of a word, with the processor's instruction where bitCount finds it: the
// chains count sets in their innermost loops.
constexpr int countBits(std::uint64_t x)
{
#if (defined(__x86_64__)) && !defined(__POPCNT__)
    if (!std::is_constant_evaluated() && ProcessorCountsBits) {
        std::uint64_t count = 0;
        asm("popcnt %1, %0" : "=r"(count) : "rm"(x) : "cc");
        return static_cast<int>(count);
    }
#endif
    return std::popcount(x);
}

// A set of cells as two words (cells 0..63, then 64..80), so that the techniques and the chains
// intersect units, peers and the places of a digit in a few instructions.
struct CellSet
{
    std::uint64_t Low = 0;
    std::uint64_t High = 0;

    static constexpr CellSet Of(int cell)
    {
        CellSet set;
        set.Add(cell);
        return set;
    }

    constexpr void Add(int cell)
    {
        if (cell < 64)
            Low |= std::uint64_t{1} << cell;
        else
            High |= std::uint64_t{1} << (cell - 64);
    }
    constexpr void Remove(int cell)
    {
        if (cell < 64)
            Low &= ~(std::uint64_t{1} << cell);
        else
            High &= ~(std::uint64_t{1} << (cell - 64));
    }
    constexpr bool Has(int cell) const
    {
        return cell < 64 ? (Low >> cell & 1) != 0 : (High >> (cell - 64) & 1) != 0;
    }
    constexpr int Count() const { return countBits(Low) + countBits(High); }
    // Exactly one cell, or at most one, without counting them all.
    constexpr bool IsSingle() const
    {
        return Low != 0 ? (Low & (Low - 1)) == 0 && High == 0
                        : High != 0 && (High & (High - 1)) == 0;
    }
    constexpr bool HasAtMostOne() const { return IsEmpty() || IsSingle(); }
    constexpr bool IsEmpty() const { return (Low | High) == 0; }
    constexpr bool Any() const { return !IsEmpty(); }
    // The lowest cell, or -1.
    constexpr int First() const
    {
        if (Low != 0)
            return std::countr_zero(Low);
        return High != 0 ? 64 + std::countr_zero(High) : -1;
    }

    constexpr CellSet operator&(const CellSet &o) const { return {Low & o.Low, High & o.High}; }
    constexpr CellSet operator|(const CellSet &o) const { return {Low | o.Low, High | o.High}; }
    constexpr CellSet operator^(const CellSet &o) const { return {Low ^ o.Low, High ^ o.High}; }
    constexpr CellSet Without(const CellSet &o) const { return {Low & ~o.Low, High & ~o.High}; }
    constexpr CellSet &operator&=(const CellSet &o) { return *this = *this & o; }
    constexpr CellSet &operator|=(const CellSet &o) { return *this = *this | o; }
    constexpr bool operator==(const CellSet &) const = default;
    constexpr bool Contains(const CellSet &o) const { return o.Without(*this).IsEmpty(); }

    std::vector<int> Cells() const
    {
        std::vector<int> cells;
        ForEach([&](int cell) { cells.push_back(cell); });
        return cells;
    }

    // Calls visit(cell) for every cell, lowest first.
    template<typename Visit>
    constexpr void ForEach(Visit visit) const
    {
        for (std::uint64_t w = Low; w != 0; w &= w - 1)
            visit(std::countr_zero(w));
        for (std::uint64_t w = High; w != 0; w &= w - 1)
            visit(64 + std::countr_zero(w));
    }
};

namespace CellSets {

constexpr std::array<CellSet, BoardGeometry::UnitCount> makeUnits()
{
    std::array<CellSet, BoardGeometry::UnitCount> units{};
    for (int unit = 0; unit < BoardGeometry::UnitCount; ++unit) {
        for (int cell : BoardGeometry::Units[unit])
            units[unit].Add(cell);
    }
    return units;
}

// The cells of each unit, numbered as the step engine numbers units.
inline constexpr std::array<CellSet, BoardGeometry::UnitCount> Units = makeUnits();

constexpr std::array<CellSet, 81> makePeers()
{
    std::array<CellSet, 81> peers{};
    for (int cell = 0; cell < 81; ++cell) {
        peers[cell] = Units[BoardGeometry::rowUnit(cell)] | Units[BoardGeometry::columnUnit(cell)] |
                      Units[BoardGeometry::boxUnit(cell)];
        peers[cell].Remove(cell);
    }
    return peers;
}

// The 20 cells that share a unit with each cell.
inline constexpr std::array<CellSet, 81> Peers = makePeers();

inline constexpr CellSet All{~std::uint64_t{0}, (std::uint64_t{1} << 17) - 1};

} // namespace CellSets
