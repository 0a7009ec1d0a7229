// XY-Wing and XYZ-Wing: a pivot cell and two pincers among its peers, each pincer sharing one
// digit with the pivot and the digit z with the other pincer. Whichever digit the pivot takes,
// one pincer is z, so z leaves every cell that sees both pincers (and the pivot, when the pivot
// holds z itself).
#include "model/solvers/stepsolver.h"
#include "model/solvers/steptechniques.h"

using namespace BoardGeometry;

namespace {

// The wing's pivot has pivotSize candidates; the pincers two each.
bool findWing(const CStepSolver &board, int pivotSize, StepPattern pattern, SolvingStep &step)
{
    for (int pivot = 0; pivot < 81; ++pivot) {
        const unsigned p = board.GetCandidates(pivot);
        if (bitCount(p) != pivotSize)
            continue;
        std::vector<int> pincers;
        CellSets::Peers[pivot].ForEach([&](int cell) {
            const unsigned c = board.GetCandidates(cell);
            if (bitCount(c) == 2 && bitCount(c & p) == (pivotSize == 2 ? 1 : 2))
                pincers.push_back(cell);
        });
        for (std::size_t i = 0; i < pincers.size(); ++i) {
            for (std::size_t j = i + 1; j < pincers.size(); ++j) {
                const unsigned a = board.GetCandidates(pincers[i]);
                const unsigned b = board.GetCandidates(pincers[j]);
                const unsigned z = a & b;
                const bool fits = pivotSize == 2 ? ((a | b) & ~z) == p : (a | b) == p;
                if (bitCount(z) != 1 || !fits)
                    continue;
                const int digit = lowestDigit(z);
                CellSet seen = CellSets::Peers[pincers[i]] & CellSets::Peers[pincers[j]] &
                               board.DigitPlaces(digit);
                if (pivotSize == 3)
                    seen &= CellSets::Peers[pivot];
                seen.Remove(pivot);
                if (seen.IsEmpty())
                    continue;
                step.Pattern = pattern;
                step.Digits = static_cast<std::uint16_t>(z);
                step.Cells = {pivot, pincers[i], pincers[j]};
                step.Candidates = board.CandidatesIn(step.Cells, 511);
                seen.ForEach([&](int cell) { step.Eliminations.push_back({cell, digit}); });
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool FindXyWing(const CStepSolver &board, int, SolvingStep &step)
{
    return findWing(board, 2, PatternXyWing, step);
}

bool FindXyzWing(const CStepSolver &board, int, SolvingStep &step)
{
    return findWing(board, 3, PatternXyzWing, step);
}
