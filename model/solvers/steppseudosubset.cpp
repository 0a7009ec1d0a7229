#include "model/solvers/steppseudosubset.h"

#include "model/solvers/stepcombinations.h"
#include "model/solvers/stepsolver.h"

using namespace BoardGeometry;

namespace {

bool subsetIn(const CStepSolver &board, int unit, const CellSet &cells, unsigned digits, int size,
              PseudoSubset &found)
{
    const CellSet others = (board.OpenCells() & CellSets::Units[unit]).Without(cells);
    const std::vector<int> open = others.Cells();
    if (size >= static_cast<int>(open.size()))
        return false;
    return ForEachSubset((1u << open.size()) - 1, size, [&](unsigned chosen) {
        unsigned all = digits;
        CellSet subset;
        for (unsigned c = chosen; c != 0; c &= c - 1) {
            all |= board.GetCandidates(open[std::countr_zero(c)]);
            subset.Add(open[std::countr_zero(c)]);
        }
        if (bitCount(all) != size + 1)
            return false;
        std::vector<Elimination> removed;
        others.Without(subset).ForEach([&](int cell) {
            for (unsigned d = board.GetCandidates(cell) & all; d != 0; d &= d - 1)
                removed.push_back({cell, lowestDigit(d)});
        });
        if (removed.empty())
            return false;
        found = {unit, size, std::move(removed)};
        return true;
    });
}

} // namespace

bool FindPseudoSubset(const CStepSolver &board, const CellSet &cells, unsigned digits, int maxSize,
                      PseudoSubset &found)
{
    for (int size = 1; size <= maxSize; ++size) {
        for (int unit = 0; unit < UnitCount; ++unit) {
            if (CellSets::Units[unit].Contains(cells) &&
                subsetIn(board, unit, cells, digits, size, found))
                return true;
        }
    }
    return false;
}
