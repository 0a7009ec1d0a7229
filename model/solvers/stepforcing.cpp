// The forcing chains that follow every consequence of an assumption: a candidate whose
// consequences contradict each other is false (true, when its absence does); a conclusion that
// follows both from a candidate and from its absence, from every candidate of a cell or from
// every place of a digit in a unit holds. Rated by how many potentials the chains hold.
#include "model/solvers/stepdynamic.h"
#include "model/solvers/stepsolver.h"
#include "model/solvers/steptechniques.h"

#include <algorithm>
#include <memory>

using namespace BoardGeometry;

namespace StepChains {

namespace {

using Rules = CImplications::Rules;

constexpr int FirstInnerRating = 26;

enum class Forms : unsigned
{
    Contradiction = 1, // of a candidate, assumed true or false
    Double = 2,        // a candidate and its absence agree
    Cell = 4,
    Region = 8,
};

constexpr unsigned operator|(Forms a, Forms b)
{
    return static_cast<unsigned>(a) | static_cast<unsigned>(b);
}
constexpr unsigned operator|(unsigned a, Forms b)
{
    return a | static_cast<unsigned>(b);
}
constexpr bool has(unsigned forms, Forms form)
{
    return (forms & static_cast<unsigned>(form)) != 0;
}

// The potentials counted are those of every chain of a conclusion, a potential that two chains
// share once in each; the first few of them come free.
struct Family
{
    Rules Rule;
    unsigned Forms;
    int Base;
    int ContradictionFree; // of the two chains to a contradiction
    int BranchesFree;      // of the chains of the branches that agree
    int InnerCap;          // nested forms: the techniques rated below this reason inside
    int Nesting;
    StepPattern Contradiction;
    StepPattern Double;
    StepPattern Cell;
    StepPattern Region;
};

// What the potentials of the chains add to the base rating; the first few (Family) come free.
int complexityRating(int potentials)
{
    return LengthRating(potentials);
}

class CForcingChains
{
public:
    CForcingChains(const CStepSolver &solver, const Family &family, int limit)
        : Board(CImplications::BoardOf(solver))
        , Values(valuesOf(solver))
        , Kind(family)
        , Limit(limit)
        , OnResults(scratch(family.Nesting))
    {}

    bool Find(SolvingStep &step)
    {
        Best = &step;
        if (Kind.Base >= Limit)
            return false;
        Candidates.clear();
        for (int c = 0; c < CandidateCount; ++c) {
            if (Board.Masks[c / 9] >> (c % 9) & 1)
                Candidates.push_back(c);
        }
        if (OnResults.size() < Candidates.size())
            OnResults.resize(Candidates.size());
        ResultOf.fill(-1);
        for (std::size_t i = 0; i < Candidates.size(); ++i) {
            ResultOf[Candidates[i]] = static_cast<int>(i);
            FromCandidate(Candidates[i], OnResults[i]);
        }
        if (has(Kind.Forms, Forms::Cell))
            Cells();
        if (has(Kind.Forms, Forms::Region))
            Regions();
        return Found;
    }

private:
    // A conclusion this many links from its assumption rests on at least one potential more,
    // and every conclusion on two chains at least.
    int depthBound()
    {
        if (BoundFor == Limit)
            return Bound;
        BoundFor = Limit;
        int potentials = 2;
        while (potentials < 1000 &&
               Kind.Base + complexityRating(potentials + 1 -
                                            std::min(Kind.ContradictionFree, Kind.BranchesFree)) <
                   Limit)
            ++potentials;
        Bound = potentials - 2;
        return Bound;
    }

    void FromCandidate(int candidate, CImplications &on)
    {
        on.Run(Board, Kind.Rule, potentialOf(candidate, true), depthBound());
        Deepen(on);
        if (!has(Kind.Forms, Forms::Contradiction) && !has(Kind.Forms, Forms::Double))
            return;
        if (on.HasContradiction()) {
            if (has(Kind.Forms, Forms::Contradiction))
                Refuted(on, potentialOf(candidate, false));
            return;
        }
        // In a cell of two candidates, the other's consequences are this one's absence's; the
        // cell's forcing chains and the other's own contradiction cover what they give.
        if (Kind.Rule == Rules::OneDigit || bitCount(Board.Masks[candidate / 9]) == 2)
            return;
        Off.Run(Board, Kind.Rule, potentialOf(candidate, false), depthBound());
        Deepen(Off);
        if (Off.HasContradiction()) {
            if (has(Kind.Forms, Forms::Contradiction))
                Refuted(Off, potentialOf(candidate, true));
            return;
        }
        if (has(Kind.Forms, Forms::Double)) {
            const std::array<const CImplications *, 2> branches{&on, &Off};
            Agreed({branches.begin(), branches.end()}, Kind.Double, {candidate});
        }
    }

    // The nested forms: where the consequences stop, the techniques up to a rating find more on
    // the board they leave, which count as consequences too, resting on what the chains had
    // turned off in the cells the technique used.
    void Deepen(CImplications &branch) const
    {
        if (Kind.InnerCap == 0)
            return;
        while (!branch.HasContradiction()) {
            CStepSolver inner;
            if (!loadState(branch, inner))
                return;
            const SolvingStep step = FindEasiestStepBetween(inner, FirstInnerRating, Kind.InnerCap);
            if (!step.IsFound())
                return;
            const std::vector<int> reasons = reasonsOf(branch, step);
            const std::size_t before = branch.Order().size();
            if (step.PlaceCell >= 0)
                branch.Add(potentialOf(candidateOf(step.PlaceCell, step.PlaceDigit), true),
                           reasons);
            for (const Elimination &e : step.Eliminations)
                branch.Add(potentialOf(candidateOf(e.Cell, e.Digit), false), reasons);
            // Past the depth that can still be wanted nothing is added, and the same step would
            // come again.
            if (branch.Order().size() == before)
                return;
            branch.Continue();
        }
    }

    // The board as the branch leaves it: its candidates turned on placed, those turned off gone.
    // The digits turned on take their peers' candidates as placing them would; a cell left
    // without any is a contradiction the branch has not reached yet, and nothing is added.
    bool loadState(const CImplications &branch, CStepSolver &inner) const
    {
        BoardDigits digits = Values;
        DigitMasks masks = Board.Masks;
        for (int d = 0; d < 9; ++d) {
            const auto bit = static_cast<std::uint16_t>(1u << d);
            branch.OffCells()[d].ForEach([&](int cell) { masks[cell] &= ~bit; });
            branch.OnCells()[d].ForEach([&](int cell) {
                digits[cell] = static_cast<std::int8_t>(d + 1);
                CellSets::Peers[cell].ForEach([&](int peer) { masks[peer] &= ~bit; });
            });
        }
        bool consistent = true;
        Board.Open.ForEach(
            [&](int cell) { consistent = consistent && (digits[cell] != 0 || masks[cell] != 0); });
        if (consistent)
            inner.LoadState(digits, masks);
        return consistent;
    }

    static std::vector<int> reasonsOf(const CImplications &branch, const SolvingStep &step)
    {
        std::vector<int> reasons;
        CellSet cells;
        for (int cell : step.Cells)
            cells.Add(cell);
        for (int unit : step.Units)
            cells |= CellSets::Units[unit];
        for (int d = 0; d < 9; ++d) {
            (branch.OffCells()[d] & cells).ForEach([&](int cell) {
                reasons.push_back(potentialOf(candidateOf(cell, d + 1), false));
            });
        }
        return reasons;
    }

    // The assumption leads to a contradiction: its opposite holds.
    void Refuted(const CImplications &branch, int conclusion)
    {
        int potentials = 0;
        for (int p : branch.Contradiction())
            potentials += branch.AncestorCount({p});
        const int rating = Kind.Base + complexityRating(potentials - Kind.ContradictionFree);
        if (rating >= Limit)
            return;
        SolvingStep step;
        conclude(conclusion, step);
        step.Links = branch.LinksTo(branch.Contradiction(), 0);
        keep(std::move(step), Kind.Contradiction, rating, {candidateOfPotential(conclusion)});
    }

    void Cells()
    {
        Board.Open.ForEach([&](int cell) {
            std::vector<const CImplications *> branches;
            std::vector<int> sources;
            for (unsigned d = Board.Masks[cell]; d != 0; d &= d - 1) {
                const int candidate = cell * 9 + std::countr_zero(d);
                branches.push_back(&OnResults[ResultOf[candidate]]);
                sources.push_back(candidate);
            }
            if (branches.size() >= 2)
                Agreed(branches, Kind.Cell, sources);
        });
    }

    void Regions()
    {
        for (int unit = 0; unit < UnitCount; ++unit) {
            for (int digit = 1; digit <= 9; ++digit) {
                const CellSet places = Board.Places[digit - 1] & CellSets::Units[unit];
                if (places.HasAtMostOne())
                    continue;
                std::vector<const CImplications *> branches;
                std::vector<int> sources;
                places.ForEach([&](int cell) {
                    const int candidate = candidateOf(cell, digit);
                    branches.push_back(&OnResults[ResultOf[candidate]]);
                    sources.push_back(candidate);
                });
                RegionUnit = unit;
                Agreed(branches, Kind.Region, sources);
                RegionUnit = -1;
            }
        }
    }

    // What every branch concludes, and what that is worth: a candidate placed or removed.
    void Agreed(const std::vector<const CImplications *> &branches, StepPattern pattern,
                const std::vector<int> &sources)
    {
        for (const CImplications *branch : branches) {
            if (branch->HasContradiction())
                return;
        }
        std::array<CellSet, 9> on = branches[0]->OnCells();
        std::array<CellSet, 9> off = branches[0]->OffCells();
        for (std::size_t b = 1; b < branches.size(); ++b) {
            for (int d = 0; d < 9; ++d) {
                on[d] &= branches[b]->OnCells()[d];
                off[d] &= branches[b]->OffCells()[d];
            }
        }
        for (int d = 0; d < 9; ++d) {
            on[d] &= Board.Open;
            off[d] &= Board.Places[d];
            for (const auto &[set, isOnSet] : {std::pair{on[d], true}, std::pair{off[d], false}}) {
                const bool turnedOn = isOnSet; // a lambda cannot capture a structured binding
                set.ForEach([&](int cell) {
                    const int candidate = candidateOf(cell, d + 1);
                    if (std::find(sources.begin(), sources.end(), candidate) == sources.end())
                        Conclusion(branches, pattern, potentialOf(candidate, turnedOn), sources);
                });
            }
        }
    }

    void Conclusion(const std::vector<const CImplications *> &branches, StepPattern pattern,
                    int conclusion, const std::vector<int> &sources)
    {
        int potentials = 0;
        for (const CImplications *branch : branches)
            potentials += branch->AncestorCount({conclusion});
        const int rating = Kind.Base + complexityRating(potentials - Kind.BranchesFree);
        if (rating >= Limit)
            return;
        SolvingStep step;
        conclude(conclusion, step);
        for (std::size_t b = 0; b < branches.size(); ++b) {
            const std::vector<StepLink> links = branches[b]->LinksTo({conclusion}, int(b));
            step.Links.insert(step.Links.end(), links.begin(), links.end());
        }
        keep(std::move(step), pattern, rating, sources);
    }

    static void conclude(int conclusion, SolvingStep &step)
    {
        const CellDigit c = cellDigitOf(candidateOfPotential(conclusion));
        if (isOn(conclusion)) {
            step.PlaceCell = c.Cell;
            step.PlaceDigit = c.Digit;
        } else {
            step.Eliminations.push_back(c);
        }
    }

    void keep(SolvingStep step, StepPattern pattern, int rating, const std::vector<int> &sources)
    {
        step.Pattern = pattern;
        step.Rating = rating;
        if (RegionUnit >= 0)
            step.Units = {RegionUnit};
        for (int source : sources) {
            const CellDigit c = cellDigitOf(source);
            step.Candidates.push_back(c);
            step.Digits |= static_cast<std::uint16_t>(1u << (c.Digit - 1));
            if (std::find(step.Cells.begin(), step.Cells.end(), c.Cell) == step.Cells.end())
                step.Cells.push_back(c.Cell);
        }
        Limit = rating;
        *Best = std::move(step);
        Found = true;
    }

    // A nested form's searches run the plain ones inside: each depth of nesting has its own.
    static std::vector<CImplications> &scratch(int nesting)
    {
        thread_local std::array<std::vector<CImplications>, 5> results;
        return results[static_cast<std::size_t>(nesting)];
    }

    static BoardDigits valuesOf(const CStepSolver &solver)
    {
        BoardDigits values{};
        for (int cell = 0; cell < 81; ++cell)
            values[cell] = static_cast<std::int8_t>(solver.GetNumber(cell));
        return values;
    }

    const CImplications::Board Board;
    const BoardDigits Values;
    const Family Kind;
    int Limit;
    int BoundFor = -1; // the limit Bound was worked out for
    int Bound = 0;
    std::vector<int> Candidates;
    // The consequences of each candidate, kept for the cell and region forms. The searches of
    // one thread reuse one set of them, so that their buffers are not made again for each step.
    std::vector<CImplications> &OnResults;
    std::array<int, CandidateCount> ResultOf{};
    CImplications Off;
    int RegionUnit = -1; // the unit of the region whose branches are being compared
    SolvingStep *Best = nullptr;
    bool Found = false;
};

bool findForcing(const CStepSolver &board, const Family &family, int limit, SolvingStep &step)
{
    auto chains = std::make_unique<CForcingChains>(board, family, limit);
    return chains->Find(step);
}

} // namespace

bool FindNishio(const CStepSolver &board, int limit, SolvingStep &step)
{
    const Family nishio{Rules::OneDigit,
                        static_cast<unsigned>(Forms::Contradiction),
                        75,
                        2,
                        2,
                        0,
                        0,
                        PatternNishio,
                        PatternNone,
                        PatternNone,
                        PatternNone};
    return findForcing(board, nishio, limit, step);
}

// What reasons inside the nested forms: nothing; the basic techniques (up to hidden triples);
// with the forcing chains; with the cell and region forcing chains; with the dynamic chains. The
// singles, and so the direct forms, the chains follow themselves: the techniques start at 2.6.
constexpr std::array<int, 5> InnerCaps{0, 41, 76, 85, 90};

bool FindDynamicChains(const CStepSolver &board, int nesting, int limit, SolvingStep &step)
{
    const Family dynamic{Rules::All,
                         Forms::Contradiction | Forms::Double | Forms::Cell | Forms::Region,
                         85 + 5 * nesting,
                         4,
                         2,
                         InnerCaps[nesting],
                         nesting,
                         PatternDynamicContradiction,
                         PatternDynamicDoubleForcing,
                         PatternDynamicCellForcing,
                         PatternDynamicRegionForcing};
    const bool found = findForcing(board, dynamic, limit, step);
    if (found)
        step.Nesting = nesting;
    return found;
}

} // namespace StepChains

bool FindNishioChains(const CStepSolver &board, int limit, SolvingStep &step)
{
    return StepChains::FindNishio(board, limit, step);
}

bool FindCellAndRegionChains(const CStepSolver &board, int limit, SolvingStep &step)
{
    return StepChains::FindMultipleChains(board, limit, step);
}

bool FindDynamicForcingChains(const CStepSolver &board, int limit, SolvingStep &step)
{
    return StepChains::FindDynamicChains(board, 0, limit, step);
}

bool FindDynamicChainsPlus(const CStepSolver &board, int limit, SolvingStep &step)
{
    return StepChains::FindDynamicChains(board, 1, limit, step);
}

bool FindNestedForcingChains(const CStepSolver &board, int limit, SolvingStep &step)
{
    return StepChains::FindDynamicChains(board, 2, limit, step);
}

bool FindNestedMultipleChains(const CStepSolver &board, int limit, SolvingStep &step)
{
    return StepChains::FindDynamicChains(board, 3, limit, step);
}

bool FindNestedDynamicChains(const CStepSolver &board, int limit, SolvingStep &step)
{
    return StepChains::FindDynamicChains(board, 4, limit, step);
}
