#pragma once

#include "model/solvers/candidategrid.h"
#include "model/solvers/gridsearch.h"

#include <array>
#include <cstdint>

class CKelroMap;

// Counts the solutions of a board by a complete search, independent of the game's own solver.
// The digits of the board are taken as they stand, givens and entries alike; a board whose digits
// break the rules has no solution. The search stops as soon as the limit is reached, so a limit of
// 2 answers "none, one or several" cheaply.
class CExactSolver
{
public:
    // Digits 1..9 per cell, 0 for empty; any other value makes the board unsolvable.
    void Load(const BoardDigits &digits);
    void Load(const CKelroMap &board);

    // Number of solutions found, 0..limit (a limit below 1 counts as 1).
    int CountSolutions(int limit = 2);

    // The first solution found by the last count; all zero when it found none.
    const BoardDigits &Solution() const { return Count.First; }
    // Writes the first solution into the empty cells of the board; false when there is none.
    bool CopySolutionTo(CKelroMap &board) const;
    // Search nodes visited by the last count: a rough measure of how hard the board is.
    long NodeCount() const { return Count.Nodes; }

    // Convenience for one-off questions.
    static int CountSolutions(const CKelroMap &board, int limit = 2);

private:
    CCandidateGrid Start;
    bool StartValid = false;
    CountToLimit Count{2}; // of the last count
};
