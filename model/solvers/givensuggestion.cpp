#include "model/solvers/givensuggestion.h"

#include "model/kelromap.h"
#include "model/random.h"
#include "model/solvers/candidategrid.h"
#include "model/solvers/gridsearch.h"

#include <array>
#include <cstdint>

namespace {

// Enough to settle the boards an author finishes by hand, small enough to stay quick.
constexpr int ExactSolutionLimit = 4096;
constexpr long NodeLimit = 400000;
// Solutions drawn when there are too many to count, each from a search in its own order.
constexpr int SampleCount = 256;
constexpr long SampleNodeLimit = 2000;

// How often each digit stands in each cell among the solutions found; the visitor of the searches
// that find them.
class CSolutionTally : public GridVisitor
{
public:
    // Every solution up to the limit, in search order; false when the search was cut short.
    bool CountAll(const CCandidateGrid &start)
    {
        RandomOrder = false;
        Limit = ExactSolutionLimit;
        Budget = NodeLimit;
        SearchGrid(start, *this);
        return Found < Limit && Budget > 0;
    }

    // One solution per draw, each found with the candidates tried in a different order.
    void Sample(const CCandidateGrid &start)
    {
        Reset();
        RandomOrder = true;
        for (int draw = 0; draw < SampleCount; ++draw) {
            Limit = Found + 1;
            Budget = SampleNodeLimit;
            SearchGrid(start, *this);
        }
    }

    int Solutions() const { return Found; }
    int CountOf(int cell, int digit) const { return Count[cell][digit - 1]; }

    // In search order while counting all; a random one of the candidates left while sampling.
    struct TallyOrder
    {
        std::uint16_t Rest;
        std::uint64_t *Random; // null for search order
        int Next()
        {
            if (Rest == 0)
                return 0;
            std::uint16_t from = Rest;
            if (Random != nullptr) {
                auto skip = static_cast<int>(SplitMix64(*Random) % std::uint64_t(bitCount(Rest)));
                while (skip-- > 0)
                    from &= static_cast<std::uint16_t>(from - 1);
            }
            const int digit = lowestDigit(from);
            Rest &= static_cast<std::uint16_t>(~digitBit(digit));
            return digit;
        }
    };

    bool Enter() { return --Budget >= 0; }
    void Solved(const BoardDigits &solution)
    {
        for (int cell = 0; cell < CellCount; ++cell)
            ++Count[cell][solution[cell] - 1];
        ++Found;
    }
    bool Done() const { return Found >= Limit || Budget <= 0; }
    TallyOrder Order(int, std::uint16_t candidates)
    {
        return {candidates, RandomOrder ? &State : nullptr};
    }

private:
    void Reset()
    {
        Count = {};
        Found = 0;
    }

    std::array<std::array<int, 9>, CellCount> Count{};
    int Found = 0;
    int Limit = 0;
    long Budget = 0;
    bool RandomOrder = false;
    std::uint64_t State = 0; // a fixed sequence: the same board gets the same suggestion
};

// The digit of a cell that the fewest solutions share but some do: fixing it removes the most.
// Among equals, the cell whose solutions disagree most, so that the pick splits them best.
std::optional<GivenSuggestion> bestGiven(const BoardDigits &puzzle, const CSolutionTally &tally)
{
    std::optional<GivenSuggestion> best;
    int bestSpread = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (puzzle[cell] != 0)
            continue;
        int spread = 0;
        for (int digit = 1; digit <= 9; ++digit)
            spread += tally.CountOf(cell, digit) > 0 ? 1 : 0;
        for (int digit = 1; digit <= 9; ++digit) {
            const int left = tally.CountOf(cell, digit);
            if (left == 0 || left == tally.Solutions())
                continue;
            if (!best || left < best->SolutionsLeft ||
                (left == best->SolutionsLeft && spread > bestSpread)) {
                best = GivenSuggestion{cell, digit, left, false};
                bestSpread = spread;
            }
        }
    }
    return best;
}

} // namespace

std::optional<GivenSuggestion> SuggestGiven(const CKelroMap &board)
{
    const BoardDigits puzzle = DigitsOf(board, DigitsTaken::GivensOnly);
    CCandidateGrid start;
    if (!start.Load(puzzle) || !start.Propagate())
        return std::nullopt;
    CSolutionTally tally;
    const bool exact = tally.CountAll(start);
    if (exact && tally.Solutions() < 2)
        return std::nullopt;
    if (!exact)
        tally.Sample(start);
    std::optional<GivenSuggestion> best = bestGiven(puzzle, tally);
    if (best)
        best->Exact = exact;
    return best;
}
