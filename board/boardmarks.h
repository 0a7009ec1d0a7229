#pragma once

#include "model/boarddigits.h"
#include "model/solvers/solvingstep.h"

#include <QString>

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

class CKelroMap;

// What a hint or the check of the entries marks on the board until the next move: window state,
// never stored with the board.
struct CBoardMarks
{
    std::bitset<81> Step;     // the cells of the step's pattern
    std::bitset<81> Unit;     // the other cells of its units
    std::bitset<81> Mistakes; // entries that differ from the solution
    // Candidates drawn small in empty cells the player keeps no notes in, where the step uses or
    // removes some; of all candidates shown, those the step uses and those it removes.
    std::array<std::uint16_t, 81> Candidates{};
    std::array<std::uint16_t, 81> Used{};
    std::array<std::uint16_t, 81> Struck{};
    // A chain's links, drawn from candidate to candidate in their order.
    std::vector<StepLink> Links;
    // What the hint or the check says of them, for those who cannot see the status bar.
    QString Explanation;

    bool IsEmpty() const;
};

// The marks of a hint's step on the board. Known holds the candidates the player narrowed (0 for
// a cell with nothing known beyond the rules), which are the ones shown where notes are missing.
CBoardMarks MarksOfStep(const SolvingStep &step, const CKelroMap &map, const NoteMasks &known);
