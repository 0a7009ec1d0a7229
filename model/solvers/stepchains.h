#pragma once

#include "model/solvers/cellset.h"
#include "model/solvers/solvingstep.h"

#include <array>
#include <cstdint>
#include <vector>

class CStepSolver;

// The chains of the step engine work on potentials: a candidate assumed true (on) or false
// (off). A chain is a list of potentials, each implied by the one before it: a weak link turns
// an on into an off (the two candidates cannot both be true), a strong link an off into an on
// (they cannot both be false).
namespace StepChains {

inline constexpr int CandidateCount = 81 * 9;
inline constexpr int PotentialCount = CandidateCount * 2;

constexpr int candidateOf(int cell, int digit)
{
    return cell * 9 + digit - 1;
}
constexpr int potentialOf(int candidate, bool on)
{
    return candidate * 2 + (on ? 1 : 0);
}
constexpr int candidateOfPotential(int potential)
{
    return potential / 2;
}
constexpr bool isOn(int potential)
{
    return (potential & 1) != 0;
}
constexpr int opposite(int potential)
{
    return potential ^ 1;
}
constexpr CellDigit cellDigitOf(int candidate)
{
    return {candidate / 9, candidate % 9 + 1};
}

// Which strong links a chain may use. X: a digit's only two places in a unit (the chain then
// keeps to one digit). Y: a cell's only two candidates. XY: both.
enum class ChainKind
{
    X,
    Y,
    XY,
};

// The tenths a chain's length adds to the base rating of its technique: nothing up to 4, then
// one tenth more past each of 4, 6, 8, 12, 16, 24, 32, ... (each bound half again or a third
// again the one before), as the community's scale grows with length.
int LengthRating(int length);

// The links of the board as they stand, worked out once per step.
class CChainGraph
{
public:
    explicit CChainGraph(const CStepSolver &board);

    const CStepSolver &Board() const { return *Solver; }
    bool IsCandidate(int candidate) const { return Present[candidate]; }
    const std::array<std::uint16_t, 81> &Masks() const { return CellMasks; }
    const CellSet &PlacesOf(int digit) const { return Places[digit - 1]; }

    // Calls visit(potential) for every potential the potential implies in one link.
    template<typename Visit>
    void ForEachImplied(int potential, ChainKind kind, Visit visit) const
    {
        const int candidate = candidateOfPotential(potential);
        const int cell = candidate / 9;
        const int digit = candidate % 9 + 1;
        if (isOn(potential)) {
            (CellSets::Peers[cell] & Places[digit - 1]).ForEach([&](int peer) {
                visit(potentialOf(candidateOf(peer, digit), false));
            });
            if (kind != ChainKind::X) {
                for (unsigned d = CellMasks[cell] & ~digitBit(digit); d != 0; d &= d - 1)
                    visit(potentialOf(cell * 9 + std::countr_zero(d), false));
            }
            return;
        }
        ForEachStrong(candidate, kind, [&](int other) { visit(potentialOf(other, true)); });
    }

    // Calls visit(other) for each candidate that is true when the candidate is false.
    template<typename Visit>
    void ForEachStrong(int candidate, ChainKind kind, Visit visit) const
    {
        if (kind != ChainKind::Y) {
            for (int i = 0; i < ConjugateCount[candidate]; ++i)
                visit(int(ConjugateOf[candidate][i]));
        }
        if (kind != ChainKind::X && BivalueOf[candidate] >= 0)
            visit(int(BivalueOf[candidate]));
    }

private:
    const CStepSolver *Solver;
    std::array<CellSet, 9> Places{};
    std::array<std::uint16_t, 81> CellMasks{};
    std::array<bool, CandidateCount> Present{};
    // Per candidate, the other places of its digit in the units where it has only two, each
    // once, and the other candidate of its cell when the cell has only two (else -1).
    std::array<std::array<std::int16_t, 3>, CandidateCount> ConjugateOf{};
    std::array<std::int8_t, CandidateCount> ConjugateCount{};
    std::array<std::int16_t, CandidateCount> BivalueOf{};
};

// A breadth-first search from one potential over the links of a kind, so that every potential
// is first reached by a shortest chain.
class CChainSearch
{
public:
    // Depth counts the links from the start; the search stops past maxDepth.
    void Run(const CChainGraph &graph, ChainKind kind, int start, int maxDepth)
    {
        Run(graph, kind, start, maxDepth, [](int) {});
    }

    // The same, calling visit(potential) as each is reached; visit may lower maxDepth. What was
    // reached is kept per digit as cell sets, so that an assumed-true candidate's weak links to
    // the places of its digit are taken all at once.
    template<typename Visit>
    void Run(const CChainGraph &graph, ChainKind kind, int start, int &maxDepth, Visit visit)
    {
        reset(start);
        const auto reach = [&](int to, int from) {
            const CellDigit c = cellDigitOf(candidateOfPotential(to));
            (isOn(to) ? SeenOn : SeenOff)[c.Digit - 1].Add(c.Cell);
            Depth[to] = static_cast<std::int8_t>(Depth[from] + 1);
            Parent[to] = static_cast<std::int16_t>(from);
            Visited.push_back(to);
            visit(to);
        };
        for (std::size_t next = 0; next < Visited.size(); ++next) {
            const int from = Visited[next];
            if (Depth[from] >= maxDepth)
                break;
            const int candidate = candidateOfPotential(from);
            const int cell = candidate / 9;
            const int digit = candidate % 9 + 1;
            if (isOn(from)) {
                (CellSets::Peers[cell] & graph.PlacesOf(digit))
                    .Without(SeenOff[digit - 1])
                    .ForEach([&](int peer) {
                        reach(potentialOf(candidateOf(peer, digit), false), from);
                    });
                if (kind == ChainKind::X)
                    continue;
                for (unsigned d = graph.Masks()[cell] & ~digitBit(digit); d != 0; d &= d - 1) {
                    const int other = std::countr_zero(d);
                    if (!SeenOff[other].Has(cell))
                        reach(potentialOf(cell * 9 + other, false), from);
                }
                continue;
            }
            graph.ForEachStrong(candidate, kind, [&](int other) {
                if (!SeenOn[other % 9].Has(other / 9))
                    reach(potentialOf(other, true), from);
            });
        }
    }

    bool Reached(int potential) const
    {
        const CellDigit c = cellDigitOf(candidateOfPotential(potential));
        return (isOn(potential) ? SeenOn : SeenOff)[c.Digit - 1].Has(c.Cell);
    }
    int DepthOf(int potential) const { return Depth[potential]; }
    int ParentOf(int potential) const { return Parent[potential]; }
    // The potentials from the start to the one given, in order.
    std::vector<int> ChainTo(int potential) const;
    const std::vector<int> &Order() const { return Visited; }

private:
    void reset(int start);

    // Valid for the potentials reached only.
    std::array<std::int16_t, PotentialCount> Parent;
    std::array<std::int8_t, PotentialCount> Depth;
    std::array<CellSet, 9> SeenOn{};
    std::array<CellSet, 9> SeenOff{};
    std::vector<int> Visited;
};

// The searches from every candidate at once, a bit per start, link by link: after each Advance,
// which starts have reached each potential, which of them at the depth just reached, and (when
// asked for) the depth at which each start first reached each potential.
class CAllSearches
{
public:
    CAllSearches(const CChainGraph &graph, ChainKind kind, bool startsOn, bool keepDepths);

    int Size() const { return static_cast<int>(Starts.size()); }
    int Words() const { return WordCount; }
    int CandidateAt(int start) const { return Starts[static_cast<std::size_t>(start)]; }
    int StartOf(int candidate) const { return Index[candidate]; }
    // Potentials by start index: 2 * start, plus 1 for the candidate turned on.
    static int PotentialAt(int start, bool on) { return 2 * start + (on ? 1 : 0); }

    // One link further; false when no start reached anything new.
    bool Advance();
    int Depth() const { return CurrentDepth; }
    const std::uint64_t *Reached(int potential) const { return row(ReachedSets, potential); }
    const std::uint64_t *Fresh(int potential) const { return row(FreshSets, potential); }
    // The depth at which the start first reached the potential, or -1.
    int DepthOf(int potential, int start) const;

private:
    const std::uint64_t *row(const std::vector<std::uint64_t> &sets, int item) const
    {
        return sets.data() + static_cast<std::size_t>(item) * static_cast<std::size_t>(WordCount);
    }
    std::uint64_t *row(std::vector<std::uint64_t> &sets, int item)
    {
        return sets.data() + static_cast<std::size_t>(item) * static_cast<std::size_t>(WordCount);
    }

    const CChainGraph &Graph;
    const ChainKind Kind;
    std::vector<int> Starts;
    std::array<std::int16_t, CandidateCount> Index{};
    int WordCount = 0;
    int CurrentDepth = 0;
    std::vector<std::uint64_t> ReachedSets;
    std::vector<std::uint64_t> FreshSets;
    std::vector<std::uint64_t> NextSets;
    bool KeepDepths;
    std::vector<std::int8_t> Depths; // per potential and start
};

// The links along a list of potentials, as a step shows them.
std::vector<StepLink> LinksOf(const std::vector<int> &chain, int branch = 0);
// The candidates of a list of potentials, each once, in order.
std::vector<CellDigit> CandidatesOf(const std::vector<int> &chain);

// The static chains: X-, Y- and XY-cycles and forcing chains, each kind of chain over its kind
// of links; and the cell and region forcing chains over all of them.
bool FindStaticChains(const CStepSolver &board, int limit, SolvingStep &step);
bool FindMultipleChains(const CStepSolver &board, int limit, SolvingStep &step);

} // namespace StepChains
