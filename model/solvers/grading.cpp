#include "model/solvers/grading.h"

#include "model/kelromap.h"
#include "model/solvers/exactsolver.h"
#include "model/solvers/stepsolver.h"

#include <algorithm>

PuzzleGrade GradePuzzle(const CKelroMap &board)
{
    CKelroMap puzzle(board);
    puzzle.ClearAnswers();
    const int solutions = CExactSolver::CountSolutions(puzzle, 2);
    if (solutions != 1)
        return {solutions, LevelNotUnique};
    return {solutions, LevelOfUniqueBoard(puzzle)};
}

// On a board with one solution both fills only ever place digits of that solution, so the
// solver can go on from where the forced fill stopped.
int LevelOfUniqueBoard(const CKelroMap &board)
{
    CKelroMap work(board);
    work.FillAllForced();
    if (work.IsComplete())
        return LevelForced;
    work.AutoSolve();
    return work.IsComplete() ? LevelAutoSolve : LevelBeyondAutoSolve;
}

TechniqueRating RateByTechniques(const CKelroMap &board)
{
    const std::atomic<bool> never{false};
    return RateByTechniques(board, never);
}

TechniqueRating RateByTechniques(const CKelroMap &board, const std::atomic<bool> &cancel)
{
    CKelroMap puzzle(board);
    puzzle.ClearAnswers();
    if (CExactSolver::CountSolutions(puzzle, 2) != 1)
        return {};
    CStepSolver solver;
    solver.Load(DigitsOf(puzzle));
    TechniqueRating rating{TechniqueHiddenSingle, 0, PatternNone};
    const TechniqueRating search{TechniqueSearch, 0, PatternNone};
    // Every step places a digit or removes a candidate, so 729 steps bound any board.
    for (int steps = 0; steps < CellCount * 9 && !solver.IsComplete(); ++steps) {
        if (cancel.load(std::memory_order_relaxed))
            return {};
        const SolvingStep step = solver.FindStep();
        if (!step.IsFound())
            return search;
        if (step.Rating >= rating.Rating) {
            rating.Rating = step.Rating;
            rating.Grade = step.Technique();
            rating.Hardest = step.Pattern;
        }
        solver.Apply(step);
    }
    return solver.IsComplete() ? rating : search;
}

int GradeByTechniques(const CKelroMap &board)
{
    return RateByTechniques(board).Grade;
}
