#pragma once

#include "model/solvers/solvingstep.h"

class CStepSolver;

// A technique of the step engine: finds a step rated below the limit (in tenths) on the board,
// the lowest-rated one it can where its ratings vary, and tells whether it found one. Each lives
// in a source file of its own; the table in steptechniques.cpp puts them in order.
using StepFinder = bool (*)(const CStepSolver &board, int limit, SolvingStep &step);

// The step with the lowest rating; among steps rated alike, the one of the technique tried first.
SolvingStep FindEasiestStep(const CStepSolver &board);
// The same among the techniques whose lowest rating is from floor up to below cap: what the
// nested chains reason with (the singles they follow themselves).
SolvingStep FindEasiestStepBetween(const CStepSolver &board, int floor, int cap);

bool FindFullHouse(const CStepSolver &board, int limit, SolvingStep &step);
bool FindDirectPointing(const CStepSolver &board, int limit, SolvingStep &step);
bool FindDirectClaiming(const CStepSolver &board, int limit, SolvingStep &step);
bool FindDirectHiddenPair(const CStepSolver &board, int limit, SolvingStep &step);
bool FindDirectHiddenTriple(const CStepSolver &board, int limit, SolvingStep &step);
bool FindXyWing(const CStepSolver &board, int limit, SolvingStep &step);
bool FindXyzWing(const CStepSolver &board, int limit, SolvingStep &step);
bool FindUniqueLoop(const CStepSolver &board, int limit, SolvingStep &step);
bool FindBug(const CStepSolver &board, int limit, SolvingStep &step);
bool FindAlignedPairExclusion(const CStepSolver &board, int limit, SolvingStep &step);
bool FindAlignedTripleExclusion(const CStepSolver &board, int limit, SolvingStep &step);
// X-, Y- and XY-cycles and forcing chains, searched together from the shortest on.
bool FindXAndYChains(const CStepSolver &board, int limit, SolvingStep &step);
bool FindNishioChains(const CStepSolver &board, int limit, SolvingStep &step);
bool FindCellAndRegionChains(const CStepSolver &board, int limit, SolvingStep &step);
bool FindDynamicForcingChains(const CStepSolver &board, int limit, SolvingStep &step);
// The nested forms: dynamic chains with the basic techniques, the forcing chains, the cell and
// region forcing chains or the dynamic chains themselves reasoning inside.
bool FindDynamicChainsPlus(const CStepSolver &board, int limit, SolvingStep &step);
bool FindNestedForcingChains(const CStepSolver &board, int limit, SolvingStep &step);
bool FindNestedMultipleChains(const CStepSolver &board, int limit, SolvingStep &step);
bool FindNestedDynamicChains(const CStepSolver &board, int limit, SolvingStep &step);
