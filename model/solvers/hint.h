#pragma once

#include "model/boarddigits.h"
#include "model/solvers/solvingstep.h"

#include <vector>

class CKelroMap;

// The player's entries against the solution of the board's givens.
struct EntryCheck
{
    int Solutions = 0;         // of the givens: 0, 1, or 2 for "two or more"
    std::vector<int> Mistakes; // entries that differ from the solution, when there is one
    BoardDigits Solution{};    // all zero unless Solutions is 1
};

EntryCheck CheckEntries(const CKelroMap &board);

struct BoardHint
{
    EntryCheck Check;
    SolvingStep Step; // from the givens and the right entries; none on a board without solution
};

// The easiest next step on the board. Notes, when given, are the candidates the player keeps
// (0 for a cell without notes); a cell whose notes have lost its solution's digit is read as
// having none, so that a wrong note never leads a step astray.
BoardHint FindHint(const CKelroMap &board, const NoteMasks *notes = nullptr);

// Every step from the board as FindHint reads it to the solution, the easiest each time, as the
// rating follows them. Finished tells whether they reach the solution; when not, the next step
// would need search.
struct HintPath
{
    EntryCheck Check;
    std::vector<SolvingStep> Steps;
    bool Finished = false;
};

HintPath FindHintPath(const CKelroMap &board, const NoteMasks *notes = nullptr);
