#include "model/grading.h"

#include "model/exactsolver.h"
#include "model/kelromap.h"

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
