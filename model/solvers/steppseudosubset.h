#pragma once

#include "model/solvers/cellset.h"
#include "model/solvers/solvingstep.h"

#include <vector>

class CStepSolver;

// A naked subset in which some cells count as one: of the cells given, which all share the
// unit, one at least takes one of the digits given. With size other cells of the unit whose
// candidates together with those digits are size + 1 digits, those digits leave the rest of
// the unit.
struct PseudoSubset
{
    int Unit = -1;
    int Size = 0;
    std::vector<Elimination> Removed;
};

// The smallest such subset, of at most maxSize other cells, in any unit that holds all the cells.
bool FindPseudoSubset(const CStepSolver &board, const CellSet &cells, unsigned digits, int maxSize,
                      PseudoSubset &found);
