#include "model/solvers/hint.h"

#include "model/kelromap.h"
#include "model/solvers/exactsolver.h"
#include "model/solvers/stepsolver.h"

EntryCheck CheckEntries(const CKelroMap &board)
{
    EntryCheck check;
    CExactSolver solver;
    solver.Load(DigitsOf(board, DigitsTaken::GivensOnly));
    check.Solutions = solver.CountSolutions(2);
    if (check.Solutions != 1)
        return check;
    check.Solution = solver.Solution();
    for (int cell = 0; cell < CellCount; ++cell) {
        const int digit = board.GetNumber(cell);
        if (!board.IsConst(cell) && digit != 0 && digit != check.Solution[cell])
            check.Mistakes.push_back(cell);
    }
    return check;
}

namespace {

// The board for a hint: the givens and the right entries, narrowed by the notes that keep the
// solution's digit.
bool loadForHint(const CKelroMap &board, const NoteMasks *notes, const EntryCheck &check,
                 CStepSolver &solver)
{
    BoardDigits digits = DigitsOf(board);
    NoteMasks known{};
    if (notes)
        known = *notes;
    if (check.Solutions == 1) {
        for (int cell : check.Mistakes)
            digits[cell] = 0;
        for (int cell = 0; cell < CellCount; ++cell) {
            const int solution = check.Solution[cell];
            if (!(known[cell] & (1u << (solution - 1))))
                known[cell] = 0;
        }
    }
    return solver.Load(digits, &known);
}

} // namespace

BoardHint FindHint(const CKelroMap &board, const NoteMasks *notes)
{
    BoardHint hint;
    hint.Check = CheckEntries(board);
    if (hint.Check.Solutions == 0)
        return hint;
    CStepSolver solver;
    if (loadForHint(board, notes, hint.Check, solver))
        hint.Step = solver.FindStep();
    return hint;
}

HintPath FindHintPath(const CKelroMap &board, const NoteMasks *notes)
{
    HintPath path;
    path.Check = CheckEntries(board);
    CStepSolver solver;
    if (path.Check.Solutions != 1 || !loadForHint(board, notes, path.Check, solver))
        return path;
    // Every step places a digit or removes a candidate, so 729 steps bound any board.
    while (!solver.IsComplete() && path.Steps.size() < CellCount * 9) {
        SolvingStep step = solver.FindStep();
        if (!step.IsFound())
            break;
        solver.Apply(step);
        path.Steps.push_back(std::move(step));
    }
    path.Finished = solver.IsComplete();
    return path;
}
