#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The families of techniques, in the order of the community's difficulty scale; the number is
// the grade a board gets when its hardest step (the one rated highest) is of that family. Search
// stands for "nothing up to the trial solves it".
enum StepTechnique : int
{
    TechniqueNone = 0,
    TechniqueHiddenSingle = 1, // with the last empty cell of a unit
    TechniqueNakedSingle = 2,
    TechniqueLockedCandidates = 3,
    TechniqueSubset = 4,
    TechniqueFish = 5,
    TechniqueWing = 6,
    TechniqueUniqueness = 7, // unique rectangles and loops, bivalue universal graves
    TechniqueExclusion = 8,  // aligned pair and triple exclusion
    TechniqueChain = 9,      // X-, Y- and XY-cycles and forcing chains
    TechniqueNishio = 10,    // with cell and region forcing chains
    TechniqueDynamicChain = 11,
    TechniqueTrial = 12,
    TechniqueSearch = 13,
};

// The particular form a step took, for its explanation. The direct forms place the digit that
// their eliminations leave alone in a unit.
enum StepPattern : int
{
    PatternNone,
    PatternNakedSingle,
    PatternHiddenSingleBox,
    PatternHiddenSingleRow,
    PatternHiddenSingleColumn,
    PatternPointing, // a box's candidates of a digit lie on one line
    PatternClaiming, // a line's candidates of a digit lie in one box
    PatternNakedPair,
    PatternHiddenPair,
    PatternNakedTriple,
    PatternHiddenTriple,
    PatternXWing,
    PatternSwordfish,
    PatternTrial,
    PatternFullHouse, // the last empty cell of a unit
    PatternDirectPointing,
    PatternDirectClaiming,
    PatternDirectHiddenPair,
    PatternDirectHiddenTriple,
    PatternNakedQuad,
    PatternHiddenQuad,
    PatternJellyfish,
    PatternXyWing,
    PatternXyzWing,
    PatternUniqueRectangle1, // types 1 to 4
    PatternUniqueRectangle2,
    PatternUniqueRectangle3,
    PatternUniqueRectangle4,
    PatternUniqueLoop1,
    PatternUniqueLoop2,
    PatternUniqueLoop3,
    PatternUniqueLoop4,
    PatternBug1, // bivalue universal grave, types 1 to 4
    PatternBug2,
    PatternBug3,
    PatternBug4,
    PatternAlignedPairExclusion,
    PatternAlignedTripleExclusion,
    PatternXCycle,               // one digit, a closed loop
    PatternXChain,               // one digit, a chain from a candidate to its own opposite
    PatternYCycle,               // a loop whose strong links are all in bivalue cells
    PatternCycle,                // any loop of strong and weak links
    PatternForcingChain,         // any chain from a candidate to its own opposite
    PatternNishio,               // one digit: a candidate whose consequences contradict each other
    PatternCellForcingChains,    // every candidate of a cell leads to the same conclusion
    PatternRegionForcingChains,  // every place of a digit in a unit leads to it
    PatternDynamicContradiction, // a candidate whose consequences contradict each other
    PatternDynamicDoubleForcing, // a candidate leads to the same conclusion true and false
    PatternDynamicCellForcing,
    PatternDynamicRegionForcing,
    PatternCount
};

StepTechnique TechniqueOf(StepPattern pattern);
// Plain ASCII names for scripts ("hidden-single-box").
std::string_view PatternName(StepPattern pattern);
// The rating of a pattern whose rating never varies, in tenths; 0 for one whose rating grows
// with the size of what it uses (chains, loops, graves).
int FixedRatingOf(StepPattern pattern);

// Units are numbered rows 0..8, columns 9..17, boxes 18..26 (boxes in reading order).
inline constexpr int FirstColumnUnit = 9;
inline constexpr int FirstBoxUnit = 18;

// A candidate of the board: a digit that may still stand in a cell.
struct CellDigit
{
    int Cell;
    int Digit;
    bool operator==(const CellDigit &) const = default;
};
using Elimination = CellDigit;

// How one candidate of a chain leads to the next. Strong: when the first is false, the second
// is true. Weak: when the first is true, the second is false.
enum class LinkKind : std::uint8_t
{
    Strong,
    Weak,
};

// One link of a chain. A step that follows several chains (one from each candidate of a cell,
// say) numbers them from 0 in Branch; within a branch the links stand in the order of reasoning.
struct StepLink
{
    CellDigit From;
    CellDigit To;
    LinkKind Kind = LinkKind::Weak;
    int Branch = 0;
    bool operator==(const StepLink &) const = default;
};

// One step a person could take: a digit placed, candidates removed or both, with what it rests
// on. The hint's text, the drawing on the board, the tool and the tests all read this.
struct SolvingStep
{
    StepPattern Pattern = PatternNone;
    std::uint16_t Digits = 0;          // the digits the pattern is about, as a digit mask
    std::vector<int> Cells;            // the cells of the pattern
    std::vector<int> Units;            // the units of the pattern
    std::vector<CellDigit> Candidates; // the candidates the pattern uses
    std::vector<StepLink> Links;       // a chain's links, in order
    int PlaceCell = -1;                // a placement, or -1
    int PlaceDigit = 0;
    std::vector<Elimination> Eliminations;
    std::uint16_t DeadEndDigits = 0; // trial: the digits of the first cell that led to a dead end
    // On the community's difficulty scale, in tenths: 42 for 4.2.
    int Rating = 0;
    // Dynamic chains that use other techniques inside: 1 the basic ones, 2 forcing chains, 3 cell
    // and region forcing chains, 4 dynamic chains; 0 for every other step.
    int Nesting = 0;

    bool IsFound() const { return Pattern != PatternNone; }
    StepTechnique Technique() const { return TechniqueOf(Pattern); }
};
