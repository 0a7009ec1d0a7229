// Bivalue universal grave. Were every open cell down to two candidates, each digit standing twice
// in every unit where it still stands, the board could be finished in two ways: with one solution,
// some cell with more than two candidates keeps one of its extra digits.
#include "model/solvers/stepcombinations.h"
#include "model/solvers/steppseudosubset.h"
#include "model/solvers/stepsolver.h"
#include "model/solvers/steptechniques.h"

#include <array>

using namespace BoardGeometry;

namespace {

// Beyond this many cells with more than two candidates the grave is too far off to matter and
// the choices of which two to keep grow quickly.
constexpr int MaxGraveCells = 4;

int bugRating(int type, int subsetSize)
{
    switch (type) {
    case 1:
        return 56;
    case 3:
        return 57 + subsetSize;
    default:
        return 57;
    }
}

class CBugSearch
{
public:
    explicit CBugSearch(const CStepSolver &board)
        : Board(board)
    {}

    bool Find(int limit, SolvingStep &step)
    {
        if (!collectGraveCells() || !chooseKept(0))
            return false;
        return typeOne(step) || typeTwo(step) || typeFour(step) || typeThree(limit, step);
    }

private:
    bool collectGraveCells()
    {
        Board.OpenCells().ForEach([&](int cell) {
            const int count = bitCount(Board.GetCandidates(cell));
            if (count > 2) {
                if (static_cast<int>(Grave.size()) <= MaxGraveCells)
                    Grave.push_back(cell);
            } else {
                for (int unit : BoardGeometry::UnitsOfCell[cell])
                    addCount(unit, Board.GetCandidates(cell), 1);
            }
        });
        return !Grave.empty() && static_cast<int>(Grave.size()) <= MaxGraveCells;
    }

    void addCount(int unit, unsigned digits, int by)
    {
        for (; digits != 0; digits &= digits - 1)
            Counts[unit][std::countr_zero(digits)] += by;
    }

    // Two digits kept in each cell with more, so that every digit stands twice or not at all in
    // each unit. The other digits of those cells are the extras.
    bool chooseKept(std::size_t index)
    {
        if (index == Grave.size())
            return allPaired();
        const int cell = Grave[index];
        return ForEachSubset(Board.GetCandidates(cell), 2, [&](unsigned kept) {
            for (int unit : BoardGeometry::UnitsOfCell[cell])
                addCount(unit, kept, 1);
            Kept[index] = kept;
            const bool done = partlyPaired() && chooseKept(index + 1);
            if (!done) {
                for (int unit : BoardGeometry::UnitsOfCell[cell])
                    addCount(unit, kept, -1);
            }
            return done;
        });
    }

    bool partlyPaired() const
    {
        for (const auto &unit : Counts) {
            for (int count : unit) {
                if (count > 2)
                    return false;
            }
        }
        return true;
    }

    bool allPaired() const
    {
        for (const auto &unit : Counts) {
            for (int count : unit) {
                if (count != 0 && count != 2)
                    return false;
            }
        }
        return true;
    }

    unsigned extrasOf(std::size_t index) const
    {
        return Board.GetCandidates(Grave[index]) & ~Kept[index];
    }

    void describe(SolvingStep &step, StepPattern pattern, int rating) const
    {
        step.Pattern = pattern;
        step.Rating = rating;
        step.Cells = Grave;
        for (std::size_t i = 0; i < Grave.size(); ++i) {
            step.Digits |= static_cast<std::uint16_t>(extrasOf(i));
            for (unsigned d = extrasOf(i); d != 0; d &= d - 1)
                step.Candidates.push_back({Grave[i], lowestDigit(d)});
        }
    }

    // One cell with more: it keeps an extra digit, so its two kept digits leave it.
    bool typeOne(SolvingStep &step) const
    {
        if (Grave.size() != 1)
            return false;
        describe(step, PatternBug1, bugRating(1, 0));
        for (unsigned d = Kept[0]; d != 0; d &= d - 1)
            step.Eliminations.push_back({Grave[0], lowestDigit(d)});
        if (bitCount(extrasOf(0)) == 1) {
            step.PlaceCell = Grave[0];
            step.PlaceDigit = lowestDigit(extrasOf(0));
        }
        return true;
    }

    // The extras are all one digit: it leaves every cell that sees all the cells with more.
    bool typeTwo(SolvingStep &step) const
    {
        const unsigned digit = extrasOf(0);
        if (bitCount(digit) != 1)
            return false;
        CellSet seen = Board.DigitPlaces(lowestDigit(digit));
        for (std::size_t i = 0; i < Grave.size(); ++i) {
            if (extrasOf(i) != digit)
                return false;
            seen &= CellSets::Peers[Grave[i]];
        }
        if (seen.IsEmpty())
            return false;
        describe(step, PatternBug2, bugRating(2, 0));
        seen.ForEach([&](int cell) { step.Eliminations.push_back({cell, lowestDigit(digit)}); });
        return true;
    }

    // Two cells with more in one unit, where a kept digit they share stands nowhere else: each
    // of them holds that digit or an extra, never its other kept digit.
    bool typeFour(SolvingStep &step) const
    {
        if (Grave.size() != 2)
            return false;
        const unsigned shared = Kept[0] & Kept[1];
        if (bitCount(shared) != 1)
            return false;
        const CellSet both = CellSet::Of(Grave[0]) | CellSet::Of(Grave[1]);
        for (int unit = 0; unit < UnitCount; ++unit) {
            if (!CellSets::Units[unit].Contains(both) ||
                (Board.DigitPlaces(lowestDigit(shared)) & CellSets::Units[unit]) != both)
                continue;
            describe(step, PatternBug4, bugRating(4, 0));
            step.Units = {unit};
            for (std::size_t i = 0; i < 2; ++i)
                step.Eliminations.push_back({Grave[i], lowestDigit(Kept[i] & ~shared)});
            return true;
        }
        return false;
    }

    // The cells with more share a unit; their extras act as one cell there, which with other
    // cells of the unit forms a naked subset.
    bool typeThree(int limit, SolvingStep &step) const
    {
        CellSet cells;
        unsigned extras = 0;
        for (std::size_t i = 0; i < Grave.size(); ++i) {
            cells.Add(Grave[i]);
            extras |= extrasOf(i);
        }
        int maxSize = 0;
        while (maxSize < 8 && bugRating(3, maxSize + 1) < limit)
            ++maxSize;
        PseudoSubset subset;
        if (!FindPseudoSubset(Board, cells, extras, maxSize, subset))
            return false;
        describe(step, PatternBug3, bugRating(3, subset.Size));
        step.Units = {subset.Unit};
        step.Eliminations = std::move(subset.Removed);
        return true;
    }

    const CStepSolver &Board;
    std::vector<int> Grave; // the cells with more than two candidates
    std::array<unsigned, MaxGraveCells + 1> Kept{};
    std::array<std::array<int, 9>, UnitCount> Counts{}; // kept candidates per unit and digit
};

} // namespace

bool FindBug(const CStepSolver &board, int limit, SolvingStep &step)
{
    CBugSearch search(board);
    return search.Find(limit, step) && step.Rating < limit;
}
