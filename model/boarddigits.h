#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

// The words the board and the solvers share: cells, digits and digit masks.

inline constexpr int CellCount = 81;
inline constexpr int NoCell = -1;

// Digit mask: bit d-1 stands for digit d.
inline constexpr std::int32_t AllDigits = 511;

// A board's digits in cell-index order: 1..9, 0 for an empty cell.
using BoardDigits = std::array<std::int8_t, CellCount>;

// The candidates the rules leave each cell, as the board's GetCandidates gives them: for an
// empty cell the digits no peer holds, for a filled one its own digit unless a peer holds it too.
using BoardCandidates = std::array<std::int32_t, CellCount>;

// A 16-bit digit mask per cell: a solver's candidates, narrowed by what it has found.
using DigitMasks = std::array<std::uint16_t, CellCount>;

// The player's notes (メモ) of every cell.
using NoteMasks = DigitMasks;

constexpr std::uint16_t digitBit(int digit)
{
    return static_cast<std::uint16_t>(1u << (digit - 1));
}
// The smallest digit of a mask that is not empty.
constexpr int lowestDigit(unsigned mask)
{
    return std::countr_zero(mask) + 1;
}
// Whether the processor counts bits in one instruction; the package is built for processors
// that may lack it, where std::popcount is a library call (a fifth of a grading's time).
#if (defined(__x86_64__) || defined(__i386__)) && !defined(__POPCNT__)
inline const bool ProcessorCountsBits = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt") != 0;
}();
#endif

constexpr int bitCount(unsigned mask)
{
#if (defined(__x86_64__) || defined(__i386__)) && !defined(__POPCNT__)
    if (!std::is_constant_evaluated() && ProcessorCountsBits) {
        unsigned count = 0;
        asm("popcnt %1, %0" : "=r"(count) : "rm"(mask) : "cc");
        return static_cast<int>(count);
    }
#endif
    return std::popcount(mask);
}

class CKelroMap;

enum class DigitsTaken
{
    All,        // givens and the player's entries
    GivensOnly, // the puzzle
};

BoardDigits DigitsOf(const CKelroMap &board, DigitsTaken taken = DigitsTaken::All);
