#include "board/boardmarks.h"

#include "model/boardgeometry.h"
#include "model/kelromap.h"

#include <algorithm>

bool CBoardMarks::IsEmpty() const
{
    const auto none = [](const std::array<std::uint16_t, 81> &masks) {
        return std::all_of(masks.begin(), masks.end(), [](std::uint16_t m) { return m == 0; });
    };
    return Step.none() && Unit.none() && Mistakes.none() && Links.empty() && none(Used) &&
           none(Struck) && Explanation.isEmpty();
}

namespace {

void markCandidate(std::array<std::uint16_t, 81> &masks, const CellDigit &candidate)
{
    if (candidate.Cell >= 0 && candidate.Cell < CellCount && candidate.Digit >= 1 &&
        candidate.Digit <= 9)
        masks[size_t(candidate.Cell)] |= digitBit(candidate.Digit);
}

} // namespace

CBoardMarks MarksOfStep(const SolvingStep &step, const CKelroMap &map, const NoteMasks &known)
{
    CBoardMarks marks;
    for (int unit : step.Units) {
        for (int cell : BoardGeometry::Units[size_t(unit)])
            marks.Unit.set(size_t(cell));
    }
    for (int cell : step.Cells)
        marks.Step.set(size_t(cell));
    if (step.PlaceCell >= 0)
        marks.Step.set(size_t(step.PlaceCell));
    for (const Elimination &e : step.Eliminations) {
        marks.Step.set(size_t(e.Cell));
        markCandidate(marks.Struck, e);
    }
    marks.Unit &= ~marks.Step;
    // A single needs no candidates to be seen; a step that removes some or follows a chain does.
    if (step.Eliminations.empty() && step.Links.empty())
        return marks;
    for (const CellDigit &c : step.Candidates)
        markCandidate(marks.Used, c);
    for (const StepLink &link : step.Links) {
        markCandidate(marks.Used, link.From);
        markCandidate(marks.Used, link.To);
    }
    marks.Links = step.Links;
    const auto showCandidates = [&](int cell) {
        if (map.GetNotes(cell) != 0 || map.GetNumber(cell) != 0)
            return;
        const int mask = known[size_t(cell)] ? known[size_t(cell)] : map.GetCandidates(cell);
        marks.Candidates[size_t(cell)] = std::uint16_t(mask);
    };
    for (int cell = 0; cell < CellCount; ++cell) {
        const auto index = size_t(cell);
        if (marks.Step[index] || marks.Used[index] || marks.Struck[index])
            showCandidates(cell);
    }
    return marks;
}
