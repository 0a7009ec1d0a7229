#pragma once

#include "model/solvers/solvingstep.h"

#include <atomic>

class CKelroMap;

// How hard a puzzle is for the game's own techniques.
enum PuzzleLevel : int
{
    LevelNotUnique = 0,       // no solution, or more than one
    LevelForced = 1,          // FillAllForced alone completes it
    LevelAutoSolve = 2,       // AutoSolve completes it
    LevelBeyondAutoSolve = 3, // one solution, but AutoSolve stops short of it
};

struct PuzzleGrade
{
    int Solutions; // 0, 1, or 2 for "two or more"
    int Level;     // a PuzzleLevel
};

// Grades the puzzle of a board: its givens only, so a player's entries do not count. The board
// itself is not changed.
PuzzleGrade GradePuzzle(const CKelroMap &board);

// The level by the game's techniques of a board whose digits as they stand have one solution.
int LevelOfUniqueBoard(const CKelroMap &board);

// What the step engine's techniques make of the board's givens, solving by always taking the
// easiest step (the one rated lowest).
struct TechniqueRating
{
    // The family of the hardest step (a StepTechnique, 1..13); 0 when the givens have no unique
    // solution, TechniqueSearch when the techniques up to the trial do not finish them.
    int Grade = 0;
    // The highest step rating on the way, in tenths of the community's scale (72 for 7.2); 0 when
    // the givens have no unique solution, need search or are already complete.
    int Rating = 0;
    StepPattern Hardest = PatternNone;
};

TechniqueRating RateByTechniques(const CKelroMap &board);
// The same, given up between two steps once cancel holds true (then the result means nothing):
// the editor rates while the author types, and a newer board makes the older rating useless.
TechniqueRating RateByTechniques(const CKelroMap &board, const std::atomic<bool> &cancel);

// The grade alone: RateByTechniques(board).Grade.
int GradeByTechniques(const CKelroMap &board);
