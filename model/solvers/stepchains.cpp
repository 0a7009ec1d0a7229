// The link graph, the breadth-first search over it and the static chains: X-, Y- and XY-cycles
// (closed loops of links, each weak link of which then holds both ways) and forcing chains (a
// candidate that implies its own opposite).
#include "model/solvers/stepchains.h"

#include "model/solvers/stepsolver.h"
#include "model/solvers/steptechniques.h"

#include <algorithm>
#include <memory>

using namespace BoardGeometry;

namespace StepChains {

namespace {

constexpr int TabledLengths = 1024;

constexpr std::array<std::int8_t, TabledLengths> makeLengthRatings()
{
    std::array<std::int8_t, TabledLengths> ratings{};
    int added = 0;
    int ceiling = 4;
    bool third = false;
    for (int length = 0; length < TabledLengths; ++length) {
        while (length > ceiling) {
            ++added;
            ceiling = third ? ceiling * 4 / 3 : ceiling * 3 / 2;
            third = !third;
        }
        ratings[length] = static_cast<std::int8_t>(added);
    }
    return ratings;
}

// The searches ask for it in their innermost loops.
constexpr std::array<std::int8_t, TabledLengths> LengthRatings = makeLengthRatings();

} // namespace

int LengthRating(int length)
{
    if (length < 0)
        return 0;
    return LengthRatings[static_cast<std::size_t>(std::min(length, TabledLengths - 1))];
}

CChainGraph::CChainGraph(const CStepSolver &board)
    : Solver(&board)
{
    BivalueOf.fill(-1);
    for (int digit = 1; digit <= 9; ++digit)
        Places[digit - 1] = board.DigitPlaces(digit);
    board.OpenCells().ForEach([&](int cell) {
        const unsigned mask = board.GetCandidates(cell);
        CellMasks[cell] = static_cast<std::uint16_t>(mask);
        for (unsigned d = mask; d != 0; d &= d - 1)
            Present[cell * 9 + std::countr_zero(d)] = true;
        if (bitCount(mask) == 2) {
            const int low = cell * 9 + std::countr_zero(mask);
            const int high = cell * 9 + 31 - std::countl_zero(mask);
            BivalueOf[low] = static_cast<std::int16_t>(high);
            BivalueOf[high] = static_cast<std::int16_t>(low);
        }
    });
    for (int unit = 0; unit < UnitCount; ++unit) {
        for (int digit = 1; digit <= 9; ++digit) {
            const CellSet places = Places[digit - 1] & CellSets::Units[unit];
            if (places.Count() != 2)
                continue;
            const int a = candidateOf(places.First(), digit);
            const int b = candidateOf(places.Without(CellSet::Of(places.First())).First(), digit);
            for (const auto &[from, to] : {std::pair{a, b}, std::pair{b, a}}) {
                auto &list = ConjugateOf[from];
                auto &count = ConjugateCount[from];
                if (std::find(list.begin(), list.begin() + count, to) == list.begin() + count)
                    list[count++] = static_cast<std::int16_t>(to);
            }
        }
    }
}

void CChainSearch::reset(int start)
{
    SeenOn.fill(CellSet{});
    SeenOff.fill(CellSet{});
    Visited.clear();
    const CellDigit c = cellDigitOf(candidateOfPotential(start));
    (isOn(start) ? SeenOn : SeenOff)[c.Digit - 1].Add(c.Cell);
    Depth[start] = 0;
    Parent[start] = -1;
    Visited.push_back(start);
}

std::vector<int> CChainSearch::ChainTo(int potential) const
{
    std::vector<int> chain;
    for (int p = potential; p >= 0; p = Parent[p])
        chain.push_back(p);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

CAllSearches::CAllSearches(const CChainGraph &graph, ChainKind kind, bool startsOn, bool keepDepths)
    : Graph(graph)
    , Kind(kind)
    , KeepDepths(keepDepths)
{
    Index.fill(-1);
    for (int c = 0; c < CandidateCount; ++c) {
        if (graph.IsCandidate(c)) {
            Index[c] = static_cast<std::int16_t>(Starts.size());
            Starts.push_back(c);
        }
    }
    const int n = Size();
    WordCount = (n + 63) / 64;
    const std::size_t cells = static_cast<std::size_t>(2 * n) * static_cast<std::size_t>(WordCount);
    ReachedSets.assign(cells, 0);
    FreshSets.assign(cells, 0);
    NextSets.assign(cells, 0);
    if (KeepDepths)
        Depths.assign(static_cast<std::size_t>(2 * n) * static_cast<std::size_t>(n), -1);
    for (int i = 0; i < n; ++i) {
        const int p = PotentialAt(i, startsOn);
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        row(ReachedSets, p)[i / 64] |= bit;
        row(FreshSets, p)[i / 64] |= bit;
        if (KeepDepths)
            Depths[static_cast<std::size_t>(p) * static_cast<std::size_t>(n) + i] = 0;
    }
}

bool CAllSearches::Advance()
{
    const int n = Size();
    std::fill(NextSets.begin(), NextSets.end(), 0);
    bool moved = false;
    for (int p = 0; p < 2 * n; ++p) {
        const std::uint64_t *from = row(FreshSets, p);
        bool any = false;
        for (int w = 0; w < WordCount && !any; ++w)
            any = from[w] != 0;
        if (!any)
            continue;
        Graph.ForEachImplied(potentialOf(Starts[p / 2], p % 2 == 1), Kind, [&](int q) {
            const int target = PotentialAt(Index[candidateOfPotential(q)], isOn(q));
            std::uint64_t *seen = row(ReachedSets, target);
            std::uint64_t *into = row(NextSets, target);
            for (int w = 0; w < WordCount; ++w) {
                const std::uint64_t fresh = from[w] & ~seen[w];
                seen[w] |= fresh;
                into[w] |= fresh;
                moved = moved || fresh != 0;
            }
        });
    }
    std::swap(FreshSets, NextSets);
    ++CurrentDepth;
    if (KeepDepths && moved) {
        for (int p = 0; p < 2 * n; ++p) {
            const std::uint64_t *fresh = row(FreshSets, p);
            for (int w = 0; w < WordCount; ++w) {
                for (std::uint64_t bits = fresh[w]; bits != 0; bits &= bits - 1) {
                    const int start = w * 64 + std::countr_zero(bits);
                    Depths[static_cast<std::size_t>(p) * static_cast<std::size_t>(n) + start] =
                        static_cast<std::int8_t>(std::min(CurrentDepth, 127));
                }
            }
        }
    }
    return moved;
}

int CAllSearches::DepthOf(int potential, int start) const
{
    return Depths[static_cast<std::size_t>(potential) * static_cast<std::size_t>(Size()) + start];
}

std::vector<StepLink> LinksOf(const std::vector<int> &chain, int branch)
{
    std::vector<StepLink> links;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const LinkKind kind = isOn(chain[i]) ? LinkKind::Strong : LinkKind::Weak;
        links.push_back({cellDigitOf(candidateOfPotential(chain[i - 1])),
                         cellDigitOf(candidateOfPotential(chain[i])), kind, branch});
    }
    return links;
}

std::vector<CellDigit> CandidatesOf(const std::vector<int> &chain)
{
    std::vector<CellDigit> candidates;
    for (int p : chain) {
        const CellDigit c = cellDigitOf(candidateOfPotential(p));
        if (std::find(candidates.begin(), candidates.end(), c) == candidates.end())
            candidates.push_back(c);
    }
    return candidates;
}

namespace {

constexpr int NoRating = 1000;

struct ChainRatings
{
    int Cycle;
    int Forcing;
    StepPattern CyclePattern;
    StepPattern ForcingPattern;
};

ChainRatings ratingsOf(ChainKind kind)
{
    switch (kind) {
    case ChainKind::X:
        return {65, 66, PatternXCycle, PatternXChain};
    case ChainKind::Y:
        // Chains of bivalue cells that are not loops count as forcing chains of any kind.
        return {66, NoRating, PatternYCycle, PatternNone};
    case ChainKind::XY:
        break;
    }
    return {70, 71, PatternCycle, PatternForcingChain};
}

// A few candidates, without allocating: what two candidates both see, at most.
struct CandidateList
{
    std::array<int, 24> Items{};
    int Size = 0;
    void Add(int candidate) { Items[Size++] = candidate; }
    const int *begin() const { return Items.data(); }
    const int *end() const { return Items.data() + Size; }
    bool IsEmpty() const { return Size == 0; }
};

bool distinctCandidates(const std::vector<int> &chain)
{
    std::vector<int> seen;
    for (int p : chain)
        seen.push_back(candidateOfPotential(p));
    std::sort(seen.begin(), seen.end());
    return std::adjacent_find(seen.begin(), seen.end()) == seen.end();
}

// Every static chain is found from the candidate at its start, assumed false: the search from
// there reaches each candidate it implies true by a shortest chain. Reaching the start itself
// places it; reaching a candidate that shares a weak neighbour with the start removes that
// neighbour (the chain then is an alternating chain with the neighbour seeing both its ends);
// reaching a weak neighbour of the start closes a loop.
class CStaticChains
{
public:
    explicit CStaticChains(const CStepSolver &board)
        : Graph(board)
    {}

    // One kind after the other, each below the best found so far.
    bool Find(int limit, SolvingStep &step)
    {
        Best = &step;
        bool found = false;
        for (const ChainKind kind : {ChainKind::X, ChainKind::Y, ChainKind::XY}) {
            Found = false;
            if (FindBelow(kind, limit)) {
                found = true;
                limit = Limit;
            }
        }
        return found;
    }

private:
    // A chain of the kind rated below the cap; the shorter ones were looked for already.
    bool FindBelow(ChainKind kind, int cap)
    {
        Kind = kind;
        Ratings = ratingsOf(kind);
        if (std::min(Ratings.Cycle, Ratings.Forcing) >= cap)
            return false;
        Limit = cap;
        // Starts by the depth of their first chain that could give a step: once a step is
        // found, the starts that cannot beat it are left out.
        const std::vector<std::pair<int, int>> starts = FirstEnds();
        for (const auto &[depth, candidate] : starts) {
            if (lowestAt(depth) >= Limit)
                break;
            From(candidate);
        }
        return Found;
    }

    // The lowest rating a chain from a start can have when its end is that many links away.
    int lowestAt(int depth) const
    {
        return std::min({Ratings.Forcing + LengthRating(depth - 2),
                         Ratings.Cycle + LengthRating(depth - 3),
                         Ratings.Forcing + LengthRating(depth - 4)});
    }

    // All the searches at once, a bit per start, link by link: for each start, the depth of the
    // first candidate turned on that is the start itself, sees a common neighbour with it or is
    // its neighbour. Sorted by that depth; starts without one are left out.
    std::vector<std::pair<int, int>> FirstEnds() const
    {
        CAllSearches all(Graph, Kind, false, false);
        const int n = all.Size();
        const int words = all.Words();
        const auto at = [&](std::vector<std::uint64_t> &sets, int item) {
            return sets.data() + static_cast<std::size_t>(item) * static_cast<std::size_t>(words);
        };
        // Per candidate, the starts it is a weak neighbour of, and the starts it shares a weak
        // neighbour with (or is).
        std::vector<std::uint64_t> neighbours(static_cast<std::size_t>(n) * words, 0);
        for (int i = 0; i < n; ++i) {
            Graph.ForEachImplied(potentialOf(all.CandidateAt(i), true), Kind, [&](int p) {
                const int j = all.StartOf(candidateOfPotential(p));
                at(neighbours, j)[i / 64] |= std::uint64_t{1} << (i % 64);
            });
        }
        std::vector<std::uint64_t> ends(static_cast<std::size_t>(n) * words, 0);
        for (int i = 0; i < n; ++i) {
            std::uint64_t *end = at(ends, i);
            Graph.ForEachImplied(potentialOf(all.CandidateAt(i), true), Kind, [&](int p) {
                const std::uint64_t *shared = at(neighbours, all.StartOf(candidateOfPotential(p)));
                for (int w = 0; w < words; ++w)
                    end[w] |= shared[w];
            });
            end[i / 64] |= std::uint64_t{1} << (i % 64);
        }
        std::vector<int> first(static_cast<std::size_t>(n), -1);
        int open = n;
        const int bound = depthBound();
        while (all.Depth() < bound && open > 0 && all.Advance()) {
            const int depth = all.Depth();
            for (int i = 0; i < n; ++i) {
                const std::uint64_t *fresh = all.Fresh(CAllSearches::PotentialAt(i, true));
                const std::uint64_t *end = at(ends, i);
                const std::uint64_t *loop = at(neighbours, i);
                for (int w = 0; w < words; ++w) {
                    std::uint64_t hits = fresh[w] & (end[w] | (depth >= 3 ? loop[w] : 0));
                    for (; hits != 0; hits &= hits - 1) {
                        const int start = w * 64 + std::countr_zero(hits);
                        if (first[start] < 0) {
                            first[start] = depth;
                            --open;
                        }
                    }
                }
            }
        }
        std::vector<std::pair<int, int>> starts;
        for (int i = 0; i < n; ++i) {
            if (first[i] >= 0)
                starts.emplace_back(first[i], all.CandidateAt(i));
        }
        std::sort(starts.begin(), starts.end());
        return starts;
    }

    // The deepest search that can still give a chain rated below the limit: a chain to a
    // neighbour's removal has the two links to the neighbour more, a loop one.
    int depthBound() const
    {
        int depth = 0;
        while (depth < 100 && std::min(Ratings.Forcing + LengthRating(depth + 1 - 2),
                                       Ratings.Cycle + LengthRating(depth + 1 - 3)) < Limit)
            ++depth;
        return depth;
    }

    void From(int start)
    {
        int bound = depthBound();
        Search.Run(Graph, Kind, potentialOf(start, false), bound, [&](int reached) {
            if (!isOn(reached))
                return;
            const int depth = Search.DepthOf(reached);
            const int end = candidateOfPotential(reached);
            const int before = Limit;
            if (end == start)
                Verity(depth);
            else
                Ends(start, end, depth);
            if (Limit != before)
                bound = std::min(bound, depthBound());
        });
    }

    void Verity(int depth)
    {
        const int rating = Ratings.Forcing + LengthRating(depth + 1 - 5);
        if (rating >= Limit)
            return;
        const std::vector<int> chain = Search.ChainTo(Search.Order().back());
        SolvingStep step;
        const CellDigit placed = cellDigitOf(candidateOfPotential(chain.front()));
        step.PlaceCell = placed.Cell;
        step.PlaceDigit = placed.Digit;
        Keep(std::move(step), Ratings.ForcingPattern, rating, chain);
    }

    // A chain from the start, false, to another candidate, true: one of the two is true.
    void Ends(int start, int end, int depth)
    {
        const int forcing = Ratings.Forcing + LengthRating(depth + 3 - 5);
        if (forcing < Limit) {
            const CandidateList seenByBoth = commonNeighbours(start, end);
            if (!seenByBoth.IsEmpty()) {
                const std::vector<int> chain = Search.ChainTo(Search.Order().back());
                SolvingStep step;
                for (int c : seenByBoth) {
                    if (!inChain(chain, c))
                        step.Eliminations.push_back(cellDigitOf(c));
                }
                Keep(std::move(step), Ratings.ForcingPattern, forcing, chain);
            }
        }
        const int cycle = Ratings.Cycle + LengthRating(depth + 2 - 5);
        if (cycle < Limit && depth >= 3 && weaklyLinked(start, end)) {
            std::vector<int> loop = Search.ChainTo(Search.Order().back());
            loop.push_back(loop.front());
            Cycle(loop, cycle);
        }
    }

    bool weaklyLinked(int a, int b) const
    {
        const CellDigit x = cellDigitOf(a);
        const CellDigit y = cellDigitOf(b);
        if (x.Digit == y.Digit)
            return CellSets::Peers[x.Cell].Has(y.Cell);
        return Kind != ChainKind::X && x.Cell == y.Cell;
    }

    // The candidates that either of two candidates, true, would turn off.
    CandidateList commonNeighbours(int a, int b) const
    {
        const CellDigit x = cellDigitOf(a);
        const CellDigit y = cellDigitOf(b);
        CandidateList both;
        if (x.Digit == y.Digit) {
            (CellSets::Peers[x.Cell] & CellSets::Peers[y.Cell] & Graph.PlacesOf(x.Digit))
                .ForEach([&](int cell) { both.Add(candidateOf(cell, x.Digit)); });
            return both;
        }
        if (Kind == ChainKind::X)
            return both;
        if (x.Cell == y.Cell) {
            const unsigned others =
                Graph.Masks()[x.Cell] & ~(1u << (x.Digit - 1)) & ~(1u << (y.Digit - 1));
            for (unsigned d = others; d != 0; d &= d - 1)
                both.Add(x.Cell * 9 + std::countr_zero(d));
            return both;
        }
        // A digit of one in the other's cell, which the other sees.
        if (CellSets::Peers[x.Cell].Has(y.Cell)) {
            if (Graph.Masks()[y.Cell] >> (x.Digit - 1) & 1)
                both.Add(candidateOf(y.Cell, x.Digit));
            if (Graph.Masks()[x.Cell] >> (y.Digit - 1) & 1)
                both.Add(candidateOf(x.Cell, y.Digit));
        }
        return both;
    }

    static bool inChain(const std::vector<int> &chain, int candidate)
    {
        return std::any_of(chain.begin(), chain.end(),
                           [&](int p) { return candidateOfPotential(p) == candidate; });
    }

    // Round a loop, each weak link holds both ways: exactly one of its candidates is true.
    void Cycle(const std::vector<int> &loop, int rating)
    {
        if (!distinctCandidates({loop.begin(), loop.end() - 1}))
            return;
        SolvingStep step;
        for (std::size_t i = 0; i + 1 < loop.size(); ++i) {
            if (!isOn(loop[i]))
                continue;
            for (int c : commonNeighbours(candidateOfPotential(loop[i]),
                                          candidateOfPotential(loop[i + 1]))) {
                const CellDigit e = cellDigitOf(c);
                if (!inChain(loop, c) &&
                    std::find(step.Eliminations.begin(), step.Eliminations.end(), e) ==
                        step.Eliminations.end())
                    step.Eliminations.push_back(e);
            }
        }
        Keep(std::move(step), Ratings.CyclePattern, rating, loop);
    }

    void Keep(SolvingStep step, StepPattern pattern, int rating, const std::vector<int> &chain)
    {
        if (step.PlaceCell < 0 && step.Eliminations.empty())
            return;
        step.Pattern = pattern;
        step.Rating = rating;
        step.Links = LinksOf(chain);
        step.Candidates = CandidatesOf(chain);
        for (const CellDigit &c : step.Candidates) {
            step.Digits |= static_cast<std::uint16_t>(1u << (c.Digit - 1));
            if (std::find(step.Cells.begin(), step.Cells.end(), c.Cell) == step.Cells.end())
                step.Cells.push_back(c.Cell);
        }
        Limit = rating;
        *Best = std::move(step);
        Found = true;
    }

    CChainGraph Graph;
    ChainKind Kind = ChainKind::X;
    ChainRatings Ratings{};
    int Limit = 0;
    CChainSearch Search;
    SolvingStep *Best = nullptr;
    bool Found = false;
};

} // namespace

bool FindStaticChains(const CStepSolver &board, int limit, SolvingStep &step)
{
    auto chains = std::make_unique<CStaticChains>(board);
    return chains->Find(limit, step);
}

} // namespace StepChains

bool FindXAndYChains(const CStepSolver &board, int limit, SolvingStep &step)
{
    return StepChains::FindStaticChains(board, limit, step);
}
