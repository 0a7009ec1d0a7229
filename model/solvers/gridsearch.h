#pragma once

#include "model/boarddigits.h"
#include "model/solvers/candidategrid.h"

#include <cstdint>

// The one depth-first search over a candidate grid. It branches on an empty cell, by default one
// with the fewest candidates; each branch is a copy of the grid with one more digit placed and
// everything that digit forces. What the search is for comes from the visitor:
//   bool Enter()               a node is reached; false leaves it unexplored
//   void Solved(digits)        the grid of the node is full
//   bool Done()                asked before each branch; true ends the search
//   Choose(grid)               the cell to branch on in a grid that is not full, and its digits
//   Order(cell, candidates)    the digits to try at a cell: Next() gives one after the other,
//                              0 when none is left; it may draw at random, one digit at a time
// The visitor is a template parameter, not a callback, because the search runs it at every node.

// A visitor's defaults: every node explored, never done, digits in ascending order.
struct GridVisitor
{
    struct Ascending
    {
        std::uint16_t Rest;
        int Next()
        {
            if (Rest == 0)
                return 0;
            const int digit = lowestDigit(Rest);
            Rest &= static_cast<std::uint16_t>(Rest - 1);
            return digit;
        }
    };

    // The cell to branch on and the digits to try there.
    struct Branch
    {
        int Cell;
        std::uint16_t Candidates;
    };

    bool Enter() { return true; }
    bool Done() const { return false; }
    Branch Choose(const CCandidateGrid &grid) const
    {
        const int cell = grid.FewestCandidatesCell();
        return {cell, grid.GetCandidates(cell)};
    }
    Ascending Order(int, std::uint16_t candidates) const { return {candidates}; }
};

template<typename Visitor>
void searchBranches(const CCandidateGrid &grid, GridVisitor::Branch branch, Visitor &visitor);

// Searches a grid whose forced placements have been made (Propagate). Always inlined, also into
// the loop over the branches, so that a child that is full or cut off costs no call.
template<typename Visitor>
[[gnu::always_inline]] inline void SearchGrid(const CCandidateGrid &grid, Visitor &visitor)
{
    if (!visitor.Enter())
        return;
    if (grid.EmptyCount() == 0) {
        visitor.Solved(grid.Values());
        return;
    }
    searchBranches(grid, visitor.Choose(grid), visitor);
}

template<typename Visitor>
void searchBranches(const CCandidateGrid &grid, GridVisitor::Branch branch, Visitor &visitor)
{
    auto order = visitor.Order(branch.Cell, branch.Candidates);
    while (!visitor.Done()) {
        const int digit = order.Next();
        if (digit == 0)
            return;
        CCandidateGrid next = grid;
        if (next.Place(branch.Cell, digit))
            SearchGrid(next, visitor);
    }
}

// Counts the solutions up to a limit and keeps the first one found.
struct CountToLimit : GridVisitor
{
    explicit CountToLimit(int limit)
        : Limit(limit)
    {}

    bool Enter()
    {
        ++Nodes;
        return true;
    }
    void Solved(const BoardDigits &digits)
    {
        if (Found++ == 0)
            First = digits;
    }
    bool Done() const { return Found >= Limit; }

    int Limit;
    int Found = 0;
    long Nodes = 0; // every node entered, the full grids included
    BoardDigits First{};
};

// Stops at the first solution; a visitor that derives from it chooses the order of the digits.
struct FirstSolution : GridVisitor
{
    void Solved(const BoardDigits &digits)
    {
        Solution = digits;
        Found = true;
    }
    bool Done() const { return Found; }

    bool Found = false;
    BoardDigits Solution{};
};

// The first solution with each cell's preferred digit tried before the others, which follow in
// ascending order: a solution found then differs from the preferred digits in few cells.
struct FirstPreferring : FirstSolution
{
    struct PreferredFirst
    {
        std::uint16_t Rest;
        std::uint16_t Preferred;
        int Next()
        {
            if (Rest == 0)
                return 0;
            const auto bit =
                static_cast<std::uint16_t>((Rest & Preferred) ? Preferred : Rest & (0u - Rest));
            Rest &= static_cast<std::uint16_t>(~bit);
            return lowestDigit(bit);
        }
    };

    explicit FirstPreferring(const BoardDigits &preferred)
        : Preferred(preferred)
    {}

    PreferredFirst Order(int cell, std::uint16_t candidates) const
    {
        return {candidates, digitBit(Preferred[cell])};
    }

    const BoardDigits &Preferred;
};
