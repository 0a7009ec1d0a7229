// The vocabulary of the step engine: each pattern's family, its name for scripts and, where it
// never varies, its rating on the community's scale.
#include "model/solvers/solvingstep.h"

#include <array>

namespace {

struct PatternInfo
{
    StepPattern Pattern;
    std::string_view Name;
    StepTechnique Technique;
    int Rating; // tenths; 0 where it varies
};

constexpr std::array<PatternInfo, PatternCount> Patterns{{
    {PatternNone, "none", TechniqueNone, 0},
    {PatternNakedSingle, "naked-single", TechniqueNakedSingle, 23},
    {PatternHiddenSingleBox, "hidden-single-box", TechniqueHiddenSingle, 12},
    {PatternHiddenSingleRow, "hidden-single-row", TechniqueHiddenSingle, 15},
    {PatternHiddenSingleColumn, "hidden-single-column", TechniqueHiddenSingle, 15},
    {PatternPointing, "pointing", TechniqueLockedCandidates, 26},
    {PatternClaiming, "claiming", TechniqueLockedCandidates, 28},
    {PatternNakedPair, "naked-pair", TechniqueSubset, 30},
    {PatternHiddenPair, "hidden-pair", TechniqueSubset, 34},
    {PatternNakedTriple, "naked-triple", TechniqueSubset, 36},
    {PatternHiddenTriple, "hidden-triple", TechniqueSubset, 40},
    {PatternXWing, "x-wing", TechniqueFish, 32},
    {PatternSwordfish, "swordfish", TechniqueFish, 38},
    // The trial has no place on the scale: it stands past its end.
    {PatternTrial, "trial", TechniqueTrial, 120},
    {PatternFullHouse, "full-house", TechniqueHiddenSingle, 10},
    {PatternDirectPointing, "direct-pointing", TechniqueLockedCandidates, 17},
    {PatternDirectClaiming, "direct-claiming", TechniqueLockedCandidates, 19},
    {PatternDirectHiddenPair, "direct-hidden-pair", TechniqueSubset, 20},
    {PatternDirectHiddenTriple, "direct-hidden-triple", TechniqueSubset, 25},
    {PatternNakedQuad, "naked-quad", TechniqueSubset, 50},
    {PatternHiddenQuad, "hidden-quad", TechniqueSubset, 54},
    {PatternJellyfish, "jellyfish", TechniqueFish, 52},
    {PatternXyWing, "xy-wing", TechniqueWing, 42},
    {PatternXyzWing, "xyz-wing", TechniqueWing, 44},
    {PatternUniqueRectangle1, "unique-rectangle-1", TechniqueUniqueness, 0},
    {PatternUniqueRectangle2, "unique-rectangle-2", TechniqueUniqueness, 0},
    {PatternUniqueRectangle3, "unique-rectangle-3", TechniqueUniqueness, 0},
    {PatternUniqueRectangle4, "unique-rectangle-4", TechniqueUniqueness, 0},
    {PatternUniqueLoop1, "unique-loop-1", TechniqueUniqueness, 0},
    {PatternUniqueLoop2, "unique-loop-2", TechniqueUniqueness, 0},
    {PatternUniqueLoop3, "unique-loop-3", TechniqueUniqueness, 0},
    {PatternUniqueLoop4, "unique-loop-4", TechniqueUniqueness, 0},
    {PatternBug1, "bug-1", TechniqueUniqueness, 0},
    {PatternBug2, "bug-2", TechniqueUniqueness, 0},
    {PatternBug3, "bug-3", TechniqueUniqueness, 0},
    {PatternBug4, "bug-4", TechniqueUniqueness, 0},
    {PatternAlignedPairExclusion, "aligned-pair-exclusion", TechniqueExclusion, 62},
    {PatternAlignedTripleExclusion, "aligned-triple-exclusion", TechniqueExclusion, 75},
    {PatternXCycle, "x-cycle", TechniqueChain, 0},
    {PatternXChain, "x-chain", TechniqueChain, 0},
    {PatternYCycle, "y-cycle", TechniqueChain, 0},
    {PatternCycle, "bidirectional-cycle", TechniqueChain, 0},
    {PatternForcingChain, "forcing-chain", TechniqueChain, 0},
    {PatternNishio, "nishio", TechniqueNishio, 0},
    {PatternCellForcingChains, "cell-forcing-chains", TechniqueNishio, 0},
    {PatternRegionForcingChains, "region-forcing-chains", TechniqueNishio, 0},
    {PatternDynamicContradiction, "dynamic-contradiction-chain", TechniqueDynamicChain, 0},
    {PatternDynamicDoubleForcing, "dynamic-double-forcing-chain", TechniqueDynamicChain, 0},
    {PatternDynamicCellForcing, "dynamic-cell-forcing-chains", TechniqueDynamicChain, 0},
    {PatternDynamicRegionForcing, "dynamic-region-forcing-chains", TechniqueDynamicChain, 0},
}};

constexpr bool inPatternOrder()
{
    for (std::size_t i = 0; i < Patterns.size(); ++i) {
        if (Patterns[i].Pattern != static_cast<StepPattern>(i))
            return false;
    }
    return true;
}
static_assert(inPatternOrder(), "one line per pattern, in the order of StepPattern");

const PatternInfo &infoOf(StepPattern pattern)
{
    const auto index = static_cast<std::size_t>(pattern);
    return Patterns[index < Patterns.size() ? index : 0];
}

} // namespace

StepTechnique TechniqueOf(StepPattern pattern)
{
    return infoOf(pattern).Technique;
}

std::string_view PatternName(StepPattern pattern)
{
    return infoOf(pattern).Name;
}

int FixedRatingOf(StepPattern pattern)
{
    return infoOf(pattern).Rating;
}
