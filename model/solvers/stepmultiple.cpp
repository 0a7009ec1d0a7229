// Cell and region forcing chains over the static links: every candidate of a cell, or every place
// of a digit in a unit, implies the same conclusion. The chains from all candidates are searched
// at once, a bit per start, so that a conclusion common to a cell's or a unit's starts is a test of
// bits; its chains are found again one by one only to be shown.
#include "model/solvers/stepchains.h"
#include "model/solvers/stepsolver.h"
#include "model/solvers/steptechniques.h"

#include <algorithm>
#include <memory>

using namespace BoardGeometry;

namespace StepChains {

namespace {

constexpr int MultipleRating = 80;
// Of the potentials of a conclusion's chains, each counted in every chain that holds it, the
// first two come free.
constexpr int FreePotentials = 2;

// The sources of one form: a cell's candidates or a digit's places in a unit, as start indexes.
struct Sources
{
    std::vector<int> Starts;
    std::vector<std::uint64_t> Bits;
    StepPattern Pattern = PatternNone;
    int Unit = -1;
};

class CMultipleChains
{
public:
    CMultipleChains(const CStepSolver &board, int limit)
        : Board(board)
        , Graph(board)
        , All(Graph, ChainKind::XY, true, true)
        , Limit(limit)
    {}

    bool Find(SolvingStep &step)
    {
        if (MultipleRating >= Limit)
            return false;
        collectSources();
        // Two branches of one link each at least: deeper than this nothing can be rated low enough.
        while (All.Depth() < depthBound() && All.Advance()) {
        }
        // Every potential of the search is of a candidate still on the board: turned on it is a
        // placement, turned off an elimination. Cells before units, as their forms came.
        for (const Sources &form : Forms) {
            for (int p = 0; p < 2 * All.Size(); ++p)
                Conclusion(form, p);
        }
        if (BestSources == nullptr)
            return false;
        describe(step);
        return true;
    }

private:
    int depthBound() const
    {
        int depth = 0;
        while (depth < 100 &&
               MultipleRating + LengthRating(2 * (depth + 1) - FreePotentials) < Limit)
            ++depth;
        return depth;
    }

    void add(std::vector<int> starts, StepPattern pattern, int unit)
    {
        if (starts.size() < 2)
            return;
        Sources sources{std::move(starts), std::vector<std::uint64_t>(All.Words(), 0), pattern,
                        unit};
        for (int start : sources.Starts)
            sources.Bits[start / 64] |= std::uint64_t{1} << (start % 64);
        Forms.push_back(std::move(sources));
    }

    void collectSources()
    {
        Board.OpenCells().ForEach([&](int cell) {
            std::vector<int> starts;
            for (unsigned d = Board.GetCandidates(cell); d != 0; d &= d - 1)
                starts.push_back(All.StartOf(cell * 9 + std::countr_zero(d)));
            add(std::move(starts), PatternCellForcingChains, -1);
        });
        for (int unit = 0; unit < UnitCount; ++unit) {
            for (int digit = 1; digit <= 9; ++digit) {
                std::vector<int> starts;
                (Board.DigitPlaces(digit) & CellSets::Units[unit]).ForEach([&](int cell) {
                    starts.push_back(All.StartOf(candidateOf(cell, digit)));
                });
                add(std::move(starts), PatternRegionForcingChains, unit);
            }
        }
    }

    void Conclusion(const Sources &form, int p)
    {
        const std::uint64_t *reached = All.Reached(p);
        for (int w = 0; w < All.Words(); ++w) {
            if ((reached[w] & form.Bits[w]) != form.Bits[w])
                return;
        }
        if (std::find(form.Starts.begin(), form.Starts.end(), p / 2) != form.Starts.end())
            return;
        int potentials = 0;
        for (int start : form.Starts)
            potentials += All.DepthOf(p, start) + 1;
        const int rating = MultipleRating + LengthRating(potentials - FreePotentials);
        if (rating >= Limit)
            return;
        Limit = rating;
        BestSources = &form;
        BestConclusion = potentialOf(All.CandidateAt(p / 2), p % 2 == 1);
    }

    void describe(SolvingStep &step) const
    {
        step.Pattern = BestSources->Pattern;
        step.Rating = Limit;
        if (BestSources->Unit >= 0)
            step.Units = {BestSources->Unit};
        const CellDigit conclusion = cellDigitOf(candidateOfPotential(BestConclusion));
        if (isOn(BestConclusion)) {
            step.PlaceCell = conclusion.Cell;
            step.PlaceDigit = conclusion.Digit;
        } else {
            step.Eliminations.push_back(conclusion);
        }
        CChainSearch search;
        int branch = 0;
        for (int start : BestSources->Starts) {
            const int source = All.CandidateAt(start);
            int depth = 100;
            search.Run(Graph, ChainKind::XY, potentialOf(source, true), depth, [](int) {});
            const std::vector<StepLink> links = LinksOf(search.ChainTo(BestConclusion), branch++);
            step.Links.insert(step.Links.end(), links.begin(), links.end());
            const CellDigit c = cellDigitOf(source);
            step.Candidates.push_back(c);
            step.Digits |= static_cast<std::uint16_t>(1u << (c.Digit - 1));
            if (std::find(step.Cells.begin(), step.Cells.end(), c.Cell) == step.Cells.end())
                step.Cells.push_back(c.Cell);
        }
    }

    const CStepSolver &Board;
    const CChainGraph Graph;
    CAllSearches All;
    int Limit;
    std::vector<Sources> Forms;
    const Sources *BestSources = nullptr;
    int BestConclusion = -1;
};

} // namespace

bool FindMultipleChains(const CStepSolver &board, int limit, SolvingStep &step)
{
    auto chains = std::make_unique<CMultipleChains>(board, limit);
    return chains->Find(step);
}

} // namespace StepChains
