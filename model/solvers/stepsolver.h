#pragma once

#include "model/boarddigits.h"
#include "model/solvers/cellset.h"
#include "model/solvers/solvingstep.h"

#include <array>
#include <cstdint>
#include <vector>

// Finds the easiest next step a person would take on a board, trying the techniques of the
// community's difficulty scale easiest first (the table in steptechniques.cpp), and applies
// steps. It keeps its own candidates, so that eliminations carry over from one step to the next;
// the game's rules stay in CKelroMap.
class CStepSolver
{
public:
    // Digits 1..9 per cell, 0 for empty. Known, when given, narrows the candidates of the cells
    // whose mask is not 0 (the player's notes, or what earlier hints removed). False when the
    // digits break the rules or leave an empty cell without a candidate.
    bool Load(const BoardDigits &digits, const DigitMasks *known = nullptr);

    // A state worked out elsewhere, taken as it stands: digits, and candidates of the empty cells
    // that already agree with them.
    void LoadState(const BoardDigits &digits, const DigitMasks &candidates);

    // The step with the lowest rating; among equals, the technique tried first. PatternNone when
    // the techniques up to the trial find nothing.
    SolvingStep FindStep() const;
    void Apply(const SolvingStep &step);

    int GetNumber(int cell) const { return Value[cell]; }
    std::uint16_t GetCandidates(int cell) const { return Candidates[cell]; }
    const DigitMasks &Masks() const { return Candidates; }
    // The empty cells where the digit may still stand.
    const CellSet &DigitPlaces(int digit) const { return Places[digit - 1]; }
    const CellSet &OpenCells() const { return Open; }
    bool IsComplete() const;
    // The candidates of the cells among the digits, cell by cell.
    std::vector<CellDigit> CandidatesIn(const std::vector<int> &cells, std::uint16_t digits) const;

    // The techniques of this file's neighbours, each finding its first step or none.
    bool FindNakedSingle(SolvingStep &step) const;
    bool FindHiddenSingle(SolvingStep &step) const;
    bool FindPointing(SolvingStep &step) const;
    bool FindClaiming(SolvingStep &step) const;
    bool FindNakedSubset(int size, SolvingStep &step) const;
    bool FindHiddenSubset(int size, SolvingStep &step) const;
    bool FindFish(int size, SolvingStep &step) const;
    bool FindTrial(SolvingStep &step) const;

private:
    void Place(int cell, int digit);
    void Exclude(int cell, int digit);
    // The cells of the unit, by position 0..8, that may still hold the digit.
    std::uint16_t PlacesOf(int unit, int digit) const;

    BoardDigits Value{};
    DigitMasks Candidates{}; // 0 for a filled cell
    std::array<CellSet, 9> Places{};
    CellSet Open;
};
