// Aligned pair and triple exclusion: the digits two or three cells of one unit could take
// together are tried in every combination. A combination is impossible when two cells that see
// each other would hold the same digit, or when some other cell would be left without a digit
// because every one of its candidates stands in a cell it sees. A digit of one of the cells that
// takes part in no possible combination leaves that cell.
#include "model/solvers/stepsolver.h"
#include "model/solvers/steptechniques.h"

#include <array>

using namespace BoardGeometry;

namespace {

constexpr int MaxBase = 3;

// A cell that could be left without a digit, with the base cells it sees (by index).
struct Excluder
{
    unsigned Candidates;
    unsigned Seen;
};

// The combinations worked out with digit masks rather than one by one: once a base cell's digit
// is fixed, what it rules out for each of the others is a mask, and for three cells what a
// second one's digit rules out for the third.
class CExclusion
{
public:
    CExclusion(const CStepSolver &board, const std::array<int, MaxBase> &base, int size,
               const CellSet &small)
        : Board(board)
        , Base(base)
        , Size(size)
    {
        // Only a cell that sees two base cells or more can be emptied by them.
        CellSet seesTwo;
        for (int i = 0; i < Size; ++i) {
            Masks[i] = Board.GetCandidates(Base[i]);
            for (int j = i + 1; j < Size; ++j)
                seesTwo |= CellSets::Peers[Base[i]] & CellSets::Peers[Base[j]];
        }
        for (int i = 0; i < Size; ++i)
            seesTwo.Remove(Base[i]);
        (seesTwo & small).ForEach([&](int cell) {
            Excluder e{Board.GetCandidates(cell), 0};
            unsigned coverable = 0;
            for (int i = 0; i < Size; ++i) {
                if (CellSets::Peers[cell].Has(Base[i])) {
                    e.Seen |= 1u << i;
                    coverable |= Masks[i];
                }
            }
            if (bitCount(e.Candidates) <= bitCount(e.Seen) && (e.Candidates & ~coverable) == 0)
                Excluders[ExcluderCount++] = e;
        });
    }

    // The digits of each base cell that some possible combination uses.
    std::array<unsigned, MaxBase> PossibleDigits() const
    {
        std::array<unsigned, MaxBase> used{};
        for (int i = 0; i < Size; ++i) {
            if (ExcluderCount == 0) {
                used[i] = Masks[i];
                continue;
            }
            for (unsigned d = Masks[i]; d != 0; d &= d - 1) {
                const unsigned digit = d & (0u - d);
                if (possibleWith(i, digit))
                    used[i] |= digit;
            }
        }
        return used;
    }

private:
    bool sees(int i, int j) const { return CellSets::Peers[Base[i]].Has(Base[j]); }

    // What base cell j may still take once cell i holds the digit: not the digit where the two
    // see each other, nor the other digit of a two-candidate cell that sees them both.
    unsigned allowedAfter(int i, unsigned digit, int j) const
    {
        unsigned allowed = Masks[j] & ~(sees(i, j) ? digit : 0u);
        const unsigned both = (1u << i) | (1u << j);
        for (int k = 0; k < ExcluderCount; ++k) {
            const Excluder &e = Excluders[k];
            if (bitCount(e.Candidates) == 2 && (e.Seen & both) == both && (e.Candidates & digit))
                allowed &= ~(e.Candidates & ~digit);
        }
        return allowed;
    }

    bool possibleWith(int i, unsigned digit) const
    {
        const int j = i == 0 ? 1 : 0;
        const unsigned second = allowedAfter(i, digit, j);
        if (Size == 2 || second == 0)
            return second != 0;
        const int k = 3 - i - j;
        const unsigned third = allowedAfter(i, digit, k);
        for (unsigned d = second; d != 0; d &= d - 1) {
            const unsigned b = d & (0u - d);
            if ((third & ~ruledOutForThird(digit, j, b, k)) != 0)
                return true;
        }
        return false;
    }

    // With the first base cell's digit fixed and cell j holding b, what cell k may not hold.
    unsigned ruledOutForThird(unsigned first, int j, unsigned b, int k) const
    {
        unsigned out = sees(j, k) ? b : 0u;
        const unsigned both = (1u << j) | (1u << k);
        for (int n = 0; n < ExcluderCount; ++n) {
            const Excluder &e = Excluders[n];
            if ((e.Seen & both) != both || !(e.Candidates & b))
                continue;
            if (bitCount(e.Candidates) == 2)
                out |= e.Candidates & ~b;
            else if (e.Seen == 7u && (e.Candidates & first) && first != b)
                out |= e.Candidates & ~b & ~first;
        }
        return out;
    }

    const CStepSolver &Board;
    const std::array<int, MaxBase> Base;
    const int Size;
    std::array<unsigned, MaxBase> Masks{};
    std::array<Excluder, 60> Excluders; // the first ExcluderCount
    int ExcluderCount = 0;
};

bool exclusionStep(const CStepSolver &board, const std::array<int, MaxBase> &base, int size,
                   const CellSet &small, StepPattern pattern, SolvingStep &step)
{
    CExclusion exclusion(board, base, size, small);
    const std::array<unsigned, MaxBase> used = exclusion.PossibleDigits();
    std::vector<Elimination> removed;
    for (int i = 0; i < size; ++i) {
        for (unsigned d = board.GetCandidates(base[i]) & ~used[i]; d != 0; d &= d - 1)
            removed.push_back({base[i], lowestDigit(d)});
    }
    if (removed.empty())
        return false;
    step.Pattern = pattern;
    step.Cells.assign(base.begin(), base.begin() + size);
    step.Candidates = board.CandidatesIn(step.Cells, 511);
    step.Eliminations = std::move(removed);
    return true;
}

// The cells that can be left without a digit by the choices of a few base cells: those with no
// more candidates than base cells. A pair only needs the two-candidate ones.
CellSet smallCells(const CStepSolver &board, int most)
{
    CellSet small;
    board.OpenCells().ForEach([&](int cell) {
        if (bitCount(board.GetCandidates(cell)) <= most)
            small.Add(cell);
    });
    return small;
}

// Calls visit(first, second) for every pair of open cells that share a unit, each pair once,
// when some cell of the kind given sees them both.
template<typename Visit>
bool forEachAlignedPair(const CStepSolver &board, const CellSet &excluders, Visit visit)
{
    for (int first = 0; first < 81; ++first) {
        if (!board.OpenCells().Has(first))
            continue;
        const CellSet later = CellSets::Peers[first] & board.OpenCells();
        bool found = false;
        later.ForEach([&](int second) {
            if (!found && second > first &&
                (CellSets::Peers[first] & CellSets::Peers[second] & excluders).Any())
                found = visit(first, second);
        });
        if (found)
            return true;
    }
    return false;
}

} // namespace

bool FindAlignedPairExclusion(const CStepSolver &board, int, SolvingStep &step)
{
    const CellSet bivalue = smallCells(board, 2);
    return forEachAlignedPair(board, bivalue, [&](int first, int second) {
        return exclusionStep(board, {first, second, -1}, 2, bivalue, PatternAlignedPairExclusion,
                             step);
    });
}

// Three cells that all see one another; a cell of two or three candidates sees at least two of
// them.
bool FindAlignedTripleExclusion(const CStepSolver &board, int, SolvingStep &step)
{
    const CellSet small = smallCells(board, 3);
    return forEachAlignedPair(board, CellSets::All, [&](int first, int second) {
        const CellSet thirds = CellSets::Peers[first] & CellSets::Peers[second] & board.OpenCells();
        const CellSet nearPair = (CellSets::Peers[first] | CellSets::Peers[second]) & small;
        bool found = false;
        thirds.ForEach([&](int third) {
            if (found || third <= second)
                return;
            const CellSet seesTwo = (CellSets::Peers[first] & CellSets::Peers[second]) |
                                    (CellSets::Peers[third] & nearPair);
            if ((seesTwo & small).Any())
                found = exclusionStep(board, {first, second, third}, 3, small,
                                      PatternAlignedTripleExclusion, step);
        });
        return found;
    });
}
