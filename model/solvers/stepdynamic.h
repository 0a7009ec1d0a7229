#pragma once

#include "model/solvers/cellset.h"
#include "model/solvers/stepchains.h"

#include <array>
#include <cstdint>
#include <vector>

class CStepSolver;

namespace StepChains {

// What the consequences of one assumption are when every conclusion counts at once: a cell
// with one candidate left, or a digit with one place left in a unit, takes it (the dynamic
// chains); or, for Nishio, only the digit of the assumption and its places. Each potential
// remembers the ones it follows from, so that its chain can be counted and shown.
class CImplications
{
public:
    enum class Rules
    {
        OneDigit, // Nishio: the places of the assumed digit only
        All,
    };

    // The board the assumptions are made on: its candidates stand for "not yet off".
    struct Board
    {
        std::array<std::uint16_t, 81> Masks{}; // 0 for a filled cell
        std::array<CellSet, 9> Places{};
        CellSet Open;
    };
    static Board BoardOf(const CStepSolver &solver);

    // Follows every consequence of the start (a potential), until there are no more or two of
    // them contradict each other. A consequence more links than maxDepth away from the start is
    // left out: a chain that long could not be rated low enough to be wanted.
    void Run(const Board &board, Rules rules, int start, int maxDepth = 1000);
    // The same from several potentials at once, each of which the caller has made plausible.
    void RunFrom(const Board &board, Rules rules, const std::vector<int> &starts,
                 int maxDepth = 1000);
    // Carries on from what is known after more potentials were added with Add.
    void Continue();
    // A potential reached in another way (a technique inside the chains), with its reasons.
    void Add(int potential, const std::vector<int> &parents);

    bool Reached(int potential) const { return Index[potential] >= 0; }
    bool HasContradiction() const { return !Conflict.empty(); }
    // What contradicts: a candidate both on and off, or every candidate of a cell or every place
    // of a digit in a unit off.
    const std::vector<int> &Contradiction() const { return Conflict; }
    const std::vector<int> &Order() const { return Derived; }
    const std::array<CellSet, 9> &OnCells() const { return On; }
    const std::array<CellSet, 9> &OffCells() const { return Off; }

    // The potentials the given ones rest on, themselves included, each counted once.
    int AncestorCount(const std::vector<int> &potentials) const;
    // Their links, from the start on, for showing.
    std::vector<StepLink> LinksTo(const std::vector<int> &potentials, int branch) const;
    std::vector<int> AncestorsOf(const std::vector<int> &potentials) const;

    // The state reached, as a board: the candidates turned on placed, those turned off gone.
    const Board &Start() const { return *Initial; }

private:
    void derive(int potential, const int *parents, int count);
    void process(int potential);
    void onTurnedOn(int cell, int digit, int potential);
    void onTurnedOff(int cell, int digit);
    int markAncestors(const std::vector<int> &potentials) const;
    void checkCell(int cell);
    void checkUnit(int unit, int digit);

    const Board *Initial = nullptr;
    Rules Mode = Rules::All;
    std::array<CellSet, 9> On{};
    std::array<CellSet, 9> Off{};
    std::array<std::int16_t, PotentialCount> Index{};
    std::vector<int> Derived;              // potentials in the order they were reached
    std::vector<std::int32_t> ParentStart; // per derived potential, into Parents
    std::vector<std::int16_t> Parents;
    std::vector<std::int16_t> Depths; // per derived potential, its links from the start
    int MaxDepth = 1000;
    std::size_t Next = 0;
    std::vector<int> Conflict;
    bool Fresh = true;
    mutable std::vector<std::uint32_t> Stamps; // per derived potential, for markAncestors
    mutable std::uint32_t Stamp = 0;
    mutable std::vector<int> Stack;
};

// The chains that follow every consequence at once: Nishio (one digit), and the dynamic chains
// with their nested forms, which let the techniques up to a given one reason inside them.
bool FindNishio(const CStepSolver &board, int limit, SolvingStep &step);
bool FindDynamicChains(const CStepSolver &board, int nesting, int limit, SolvingStep &step);

} // namespace StepChains
