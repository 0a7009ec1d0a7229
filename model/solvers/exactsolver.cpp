#include "model/solvers/exactsolver.h"

#include "model/kelromap.h"

void CExactSolver::Load(const BoardDigits &digits)
{
    StartValid = Start.Load(digits);
}

void CExactSolver::Load(const CKelroMap &board)
{
    Load(DigitsOf(board));
}

int CExactSolver::CountSolutions(int limit)
{
    Count = CountToLimit(limit < 1 ? 1 : limit);
    if (!StartValid)
        return 0;
    CCandidateGrid grid = Start;
    if (grid.Propagate())
        SearchGrid(grid, Count);
    return Count.Found;
}

int CExactSolver::CountSolutions(const CKelroMap &board, int limit)
{
    CExactSolver solver;
    solver.Load(board);
    return solver.CountSolutions(limit);
}

bool CExactSolver::CopySolutionTo(CKelroMap &board) const
{
    if (Count.Found == 0)
        return false;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (board.GetNumber(cell) == 0)
            board.SetNumber(cell, Count.First[cell]);
    }
    return true;
}
