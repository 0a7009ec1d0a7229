#pragma once

#include "model/candidategrid.h"
#include "model/exactsolver.h"

class CKelroMap;

// Makes new puzzles of a chosen level: a random complete board from MakeComplete, from which
// givens are taken away in pairs symmetric under a half turn for as long as the solution stays
// unique and the level does not rise above the one asked for. Every draw comes from the game's
// generator (model/random.h), so seeding it repeats the output.
class CPuzzleGenerator
{
public:
    // Puzzles beyond AutoSolve are rare among the minimal ones (about one in fourteen thousand
    // attempts), so the budget is large enough that a run of many puzzles practically never
    // fails; an attempt takes a few tenths of a millisecond.
    static constexpr int DefaultMaxAttempts = 200000;

    explicit CPuzzleGenerator(int maxAttempts = DefaultMaxAttempts);

    // Replaces the board by a puzzle of the level (1..3): every remaining digit a given, every
    // other cell empty. False, with the board unchanged, for another level or when no attempt
    // out of the budget gave the level.
    bool Generate(int level, CKelroMap &board);

    // Attempts used by the last Generate.
    int AttemptsUsed() const { return Attempts; }

private:
    using Digits = CCandidateGrid::Digits;

    void NewSolution();
    Digits RemovePairs(int level);
    bool StaysWithin(int level, const Digits &puzzle);
    bool HasLevel(int level, const Digits &puzzle, CKelroMap &board) const;

    int MaxAttempts;
    int Attempts = 0;
    Digits Solution{};
    CExactSolver Solver;
};
