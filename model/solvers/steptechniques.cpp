// The order in which the step engine tries its techniques: by the lowest rating each can give,
// as the community's difficulty scale has them.
#include "model/solvers/steptechniques.h"

#include "model/solvers/stepsolver.h"

#include <array>
#include <climits>

namespace {

template<bool (CStepSolver::*Find)(SolvingStep &) const>
bool member(const CStepSolver &board, int, SolvingStep &step)
{
    return (board.*Find)(step);
}

template<bool (CStepSolver::*Find)(int, SolvingStep &) const, int Size>
bool sized(const CStepSolver &board, int, SolvingStep &step)
{
    return (board.*Find)(Size, step);
}

struct TechniqueEntry
{
    int MinRating; // the lowest rating its steps have, in tenths
    StepFinder Find;
};

constexpr std::array Techniques{
    TechniqueEntry{10, FindFullHouse},
    TechniqueEntry{12, member<&CStepSolver::FindHiddenSingle>},
    TechniqueEntry{17, FindDirectPointing},
    TechniqueEntry{19, FindDirectClaiming},
    TechniqueEntry{20, FindDirectHiddenPair},
    TechniqueEntry{23, member<&CStepSolver::FindNakedSingle>},
    TechniqueEntry{25, FindDirectHiddenTriple},
    TechniqueEntry{26, member<&CStepSolver::FindPointing>},
    TechniqueEntry{28, member<&CStepSolver::FindClaiming>},
    TechniqueEntry{30, sized<&CStepSolver::FindNakedSubset, 2>},
    TechniqueEntry{32, sized<&CStepSolver::FindFish, 2>},
    TechniqueEntry{34, sized<&CStepSolver::FindHiddenSubset, 2>},
    TechniqueEntry{36, sized<&CStepSolver::FindNakedSubset, 3>},
    TechniqueEntry{38, sized<&CStepSolver::FindFish, 3>},
    TechniqueEntry{40, sized<&CStepSolver::FindHiddenSubset, 3>},
    TechniqueEntry{42, FindXyWing},
    TechniqueEntry{44, FindXyzWing},
    TechniqueEntry{45, FindUniqueLoop},
    TechniqueEntry{50, sized<&CStepSolver::FindNakedSubset, 4>},
    TechniqueEntry{52, sized<&CStepSolver::FindFish, 4>},
    TechniqueEntry{54, sized<&CStepSolver::FindHiddenSubset, 4>},
    TechniqueEntry{56, FindBug},
    TechniqueEntry{62, FindAlignedPairExclusion},
    TechniqueEntry{65, FindXAndYChains},
    TechniqueEntry{75, FindAlignedTripleExclusion},
    TechniqueEntry{75, FindNishioChains},
    TechniqueEntry{80, FindCellAndRegionChains},
    TechniqueEntry{85, FindDynamicForcingChains},
    // The nested forms start from 9.0, 9.5, 10.0 and 10.5, but their shortest chains are longer
    // than the free potentials: on the scale they begin at 9.3, 9.9, 10.8 and 11.4, and only a
    // step rated above that is worth their search.
    TechniqueEntry{93, FindDynamicChainsPlus},
    TechniqueEntry{99, FindNestedForcingChains},
    TechniqueEntry{108, FindNestedMultipleChains},
    TechniqueEntry{114, FindNestedDynamicChains},
    TechniqueEntry{120, member<&CStepSolver::FindTrial>},
};

constexpr bool easiestFirst()
{
    for (std::size_t i = 1; i < Techniques.size(); ++i) {
        if (Techniques[i].MinRating < Techniques[i - 1].MinRating)
            return false;
    }
    return true;
}
static_assert(easiestFirst(), "the techniques stand in the order of their lowest rating");

} // namespace

// A technique whose lowest rating is not below the best step found cannot give an easier one,
// and neither can any after it.
SolvingStep FindEasiestStep(const CStepSolver &board)
{
    return FindEasiestStepBetween(board, 0, INT_MAX);
}

SolvingStep FindEasiestStepBetween(const CStepSolver &board, int floor, int cap)
{
    SolvingStep best;
    int limit = INT_MAX;
    for (const TechniqueEntry &technique : Techniques) {
        if (technique.MinRating >= limit || technique.MinRating >= cap)
            break;
        if (technique.MinRating < floor)
            continue;
        SolvingStep step;
        if (!technique.Find(board, limit, step))
            continue;
        if (step.Rating == 0)
            step.Rating = FixedRatingOf(step.Pattern);
        if (step.Rating < limit) {
            limit = step.Rating;
            best = std::move(step);
        }
    }
    if (best.IsFound() && best.Candidates.empty())
        best.Candidates = board.CandidatesIn(best.Cells, best.Digits);
    return best;
}
