#pragma once

#include <array>
#include <cstdint>
#include <vector>

class CKelroMap;

// The board rules written out plainly for the tests, which compare the game's board against it
// operation by operation: the derived values kept in 32-bit arrays, a full recalculation after
// every digit the fills place, each algorithm taken step by step from its description. It shares
// nothing with the game but the result codes and the random draws: no geometry tables, no fills,
// no search, so that a fault in the game's version cannot agree with itself.
struct CReferenceMap
{
    using Cells = std::array<std::int32_t, 81>;

    Cells Number{};
    Cells Candidates{};
    Cells Const{};
    std::int32_t DeadEnd = 0;
    std::int32_t Complete = 0;
    std::int32_t EmptyCount = 81;
    std::int32_t CompletedNumbers = 0;

    CReferenceMap();
    explicit CReferenceMap(const CKelroMap &board);

    void Recalc();
    int FillBoxForced();
    int FillRowForced();
    int FillColumnForced();
    int FillCellForced();
    int FillAllForced();
    int TrialStep();
    int AutoSolve();
    void MakeComplete();

private:
    // The cells of one unit, in cell-index order.
    using Unit = std::vector<int>;

    int PassResult() const;
    int FillUnits(const std::vector<Unit> &units);
    bool IsForcedAt(int cell, int digit) const;
    bool IsViable(int cell, int digit) const;
    bool Search(int &calls);
    void Scramble();
    // Moves every cell's digit and given flag to where the transform puts it, then recalculates.
    template<typename Source>
    void Rearrange(Source source);
};
