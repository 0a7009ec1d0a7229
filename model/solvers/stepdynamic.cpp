// The consequences of an assumption followed all at once, and the chains built on them: Nishio,
// the cell and region forcing chains, and the dynamic forcing chains with their nested forms.
#include "model/solvers/stepdynamic.h"

#include "model/solvers/stepsolver.h"

#include <algorithm>

using namespace BoardGeometry;

namespace StepChains {

CImplications::Board CImplications::BoardOf(const CStepSolver &solver)
{
    Board board;
    board.Open = solver.OpenCells();
    for (int digit = 1; digit <= 9; ++digit)
        board.Places[digit - 1] = solver.DigitPlaces(digit);
    board.Open.ForEach([&](int cell) { board.Masks[cell] = solver.GetCandidates(cell); });
    return board;
}

void CImplications::Run(const Board &board, Rules rules, int start, int maxDepth)
{
    RunFrom(board, rules, {start}, maxDepth);
}

void CImplications::RunFrom(const Board &board, Rules rules, const std::vector<int> &starts,
                            int maxDepth)
{
    Initial = &board;
    Mode = rules;
    MaxDepth = maxDepth;
    if (Fresh) {
        Index.fill(-1);
        Fresh = false;
    } else {
        for (int p : Derived)
            Index[p] = -1;
    }
    On.fill(CellSet{});
    Off.fill(CellSet{});
    Derived.clear();
    ParentStart.clear();
    Parents.clear();
    Depths.clear();
    Next = 0;
    Conflict.clear();
    for (int start : starts)
        derive(start, nullptr, 0);
    Continue();
}

void CImplications::Add(int potential, const std::vector<int> &parents)
{
    std::vector<int> known;
    for (int p : parents) {
        if (Reached(p))
            known.push_back(p);
    }
    derive(potential, known.data(), static_cast<int>(known.size()));
}

void CImplications::Continue()
{
    while (Next < Derived.size() && Conflict.empty())
        process(Derived[Next++]);
}

void CImplications::derive(int potential, const int *parents, int count)
{
    if (Index[potential] >= 0 || !Conflict.empty())
        return;
    int depth = 0;
    for (int i = 0; i < count; ++i)
        depth = std::max(depth, Depths[Index[parents[i]]] + 1);
    if (depth > MaxDepth)
        return;
    Index[potential] = static_cast<std::int16_t>(Derived.size());
    Depths.push_back(static_cast<std::int16_t>(depth));
    Derived.push_back(potential);
    ParentStart.push_back(static_cast<std::int32_t>(Parents.size()));
    for (int i = 0; i < count; ++i)
        Parents.push_back(static_cast<std::int16_t>(parents[i]));
    const CellDigit c = cellDigitOf(candidateOfPotential(potential));
    (isOn(potential) ? On : Off)[c.Digit - 1].Add(c.Cell);
    if (Index[opposite(potential)] >= 0)
        Conflict = {opposite(potential), potential};
}

void CImplications::process(int potential)
{
    const CellDigit c = cellDigitOf(candidateOfPotential(potential));
    if (isOn(potential))
        onTurnedOn(c.Cell, c.Digit, potential);
    else
        onTurnedOff(c.Cell, c.Digit);
}

void CImplications::onTurnedOn(int cell, int digit, int potential)
{
    const int parent[] = {potential};
    (CellSets::Peers[cell] & Initial->Places[digit - 1]).ForEach([&](int peer) {
        derive(potentialOf(candidateOf(peer, digit), false), parent, 1);
    });
    if (Mode == Rules::OneDigit)
        return;
    for (unsigned d = Initial->Masks[cell] & ~digitBit(digit); d != 0; d &= d - 1)
        derive(potentialOf(cell * 9 + std::countr_zero(d), false), parent, 1);
}

void CImplications::onTurnedOff(int cell, int digit)
{
    if (Mode == Rules::All)
        checkCell(cell);
    for (int unit : BoardGeometry::UnitsOfCell[cell])
        checkUnit(unit, digit);
}

// A cell whose other candidates are all off takes the last one; one without any is a
// contradiction.
void CImplications::checkCell(int cell)
{
    const unsigned mask = Initial->Masks[cell];
    unsigned alive = 0;
    for (unsigned d = mask; d != 0; d &= d - 1) {
        if (!Off[std::countr_zero(d)].Has(cell))
            alive |= d & (0u - d);
    }
    if (bitCount(alive) > 1)
        return;
    std::array<int, 9> parents{};
    int count = 0;
    for (unsigned d = mask & ~alive; d != 0; d &= d - 1)
        parents[count++] = potentialOf(cell * 9 + std::countr_zero(d), false);
    if (alive == 0) {
        Conflict.assign(parents.begin(), parents.begin() + count);
        return;
    }
    const int last = potentialOf(cell * 9 + std::countr_zero(alive), true);
    if (Index[last] < 0)
        derive(last, parents.data(), count);
}

void CImplications::checkUnit(int unit, int digit)
{
    const CellSet places = Initial->Places[digit - 1] & CellSets::Units[unit];
    if (places.IsEmpty())
        return;
    const CellSet alive = places.Without(Off[digit - 1]);
    if (!alive.HasAtMostOne())
        return;
    std::array<int, 9> parents{};
    int count = 0;
    places.Without(alive).ForEach(
        [&](int cell) { parents[count++] = potentialOf(candidateOf(cell, digit), false); });
    if (alive.IsEmpty()) {
        Conflict.assign(parents.begin(), parents.begin() + count);
        return;
    }
    const int last = potentialOf(candidateOf(alive.First(), digit), true);
    if (Index[last] < 0)
        derive(last, parents.data(), count);
}

// Marks the ancestors of the potentials with a fresh stamp and counts them; the stamps and the
// stack are kept between calls, so that counting the many conclusions of a step allocates nothing.
int CImplications::markAncestors(const std::vector<int> &potentials) const
{
    if (Stamps.size() < Derived.size())
        Stamps.resize(Derived.size(), 0);
    if (++Stamp == 0) {
        std::fill(Stamps.begin(), Stamps.end(), 0);
        Stamp = 1;
    }
    Stack.clear();
    int count = 0;
    const auto visit = [&](int i) {
        if (i >= 0 && Stamps[static_cast<std::size_t>(i)] != Stamp) {
            Stamps[static_cast<std::size_t>(i)] = Stamp;
            Stack.push_back(i);
            ++count;
        }
    };
    for (int p : potentials)
        visit(Index[p]);
    while (!Stack.empty()) {
        const int i = Stack.back();
        Stack.pop_back();
        const std::size_t end = static_cast<std::size_t>(i) + 1 < ParentStart.size()
                                    ? ParentStart[i + 1]
                                    : Parents.size();
        for (std::size_t k = ParentStart[i]; k < end; ++k)
            visit(Index[Parents[k]]);
    }
    return count;
}

std::vector<int> CImplications::AncestorsOf(const std::vector<int> &potentials) const
{
    markAncestors(potentials);
    std::vector<int> ancestors;
    for (std::size_t i = 0; i < Derived.size(); ++i) {
        if (Stamps[i] == Stamp)
            ancestors.push_back(Derived[i]);
    }
    return ancestors;
}

int CImplications::AncestorCount(const std::vector<int> &potentials) const
{
    return markAncestors(potentials);
}

std::vector<StepLink> CImplications::LinksTo(const std::vector<int> &potentials, int branch) const
{
    std::vector<StepLink> links;
    for (int p : AncestorsOf(potentials)) {
        const int i = Index[p];
        const std::size_t end = static_cast<std::size_t>(i) + 1 < ParentStart.size()
                                    ? ParentStart[i + 1]
                                    : Parents.size();
        for (std::size_t k = ParentStart[i]; k < end; ++k) {
            links.push_back({cellDigitOf(candidateOfPotential(Parents[k])),
                             cellDigitOf(candidateOfPotential(p)),
                             isOn(p) ? LinkKind::Strong : LinkKind::Weak, branch});
        }
    }
    return links;
}

} // namespace StepChains
