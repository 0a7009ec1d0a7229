#pragma once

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
    using Digits = std::array<std::int8_t, 81>;

    // Digits 1..9 per cell, 0 for empty; any other value makes the board unsolvable.
    void Load(const Digits &digits);
    void Load(const CKelroMap &board);

    // Number of solutions found, 0..limit (a limit below 1 counts as 1).
    int CountSolutions(int limit = 2);

    // The first solution found by the last count; all zero when it found none.
    const Digits &Solution() const { return FirstSolution; }
    // Writes the first solution into the empty cells of the board; false when there is none.
    bool CopySolutionTo(CKelroMap &board) const;
    // Search nodes visited by the last count: a rough measure of how hard the board is.
    long NodeCount() const { return Nodes; }

    // Convenience for one-off questions.
    static int CountSolutions(const CKelroMap &board, int limit = 2);

private:
    struct State
    {
        std::array<std::uint16_t, 81> Cand; // candidates of empty cells, 0 for filled ones
        std::array<std::int8_t, 81> Value;
        std::array<std::uint16_t, 27> Placed; // digits placed per row, column, box
        int Empty;
    };

    bool Assign(State &state, int cell, int digit);
    bool FlushSingles(State &state);
    bool PlaceHiddenSingles(State &state, bool &progress);
    bool Propagate(State &state);
    void Search(const State &state);

    State Start{};
    bool StartValid = false;
    Digits FirstSolution{};
    int Limit = 2;
    int Found = 0;
    long Nodes = 0;
    // Naked singles waiting to be placed; a cell narrows to one candidate at most once per node.
    std::array<std::int8_t, 81> Queue{};
    int QueueSize = 0;
};
