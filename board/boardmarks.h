#pragma once

#include <QString>

#include <array>
#include <bitset>
#include <cstdint>

// What a hint or the check of the entries marks on the board until the next move: window state,
// never stored with the board.
struct CBoardMarks
{
    std::bitset<81> Step;     // the cells of the step's pattern
    std::bitset<81> Unit;     // the other cells of its units
    std::bitset<81> Mistakes; // entries that differ from the solution
    // Candidates drawn small in empty cells, for a step that removes candidates the player
    // keeps no notes of; the struck ones are those the step removes.
    std::array<std::uint16_t, 81> Candidates{};
    std::array<std::uint16_t, 81> Struck{};
    // What the hint or the check says of them, for those who cannot see the status bar.
    QString Explanation;

    bool IsEmpty() const
    {
        return Step.none() && Unit.none() && Mistakes.none() && Explanation.isEmpty();
    }
};
