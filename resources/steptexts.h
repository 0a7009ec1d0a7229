#pragma once

#include "model/solvers/grading.h"
#include "model/solvers/solvingstep.h"

#include <QString>

// The Japanese texts of the step engine: technique names, grades, the explanation of a step and
// the state of a board's solutions.

// "【ワクの必然】" and the like: the name of a step's technique as the player meets it.
QString PatternText(StepPattern pattern);
// "7.2" for a rating of 72 tenths, "探索が必要" for givens that the techniques do not finish;
// empty without a unique solution.
QString RatingText(const TechniqueRating &rating);
// The name of the hardest technique of a rating, "XYウィング", without the marks around it.
QString HardestText(const TechniqueRating &rating);
// 「解なし」, 「唯一解」 or 「解が複数」 for 0, 1 or 2 solutions.
QString SolutionStateText(int solutions);
// What the step does and why, after the name of its technique.
QString StepExplanation(const SolvingStep &step);
// The hint pane's heading: the technique's name and the step's rating, "【Xウィング】 難易度 3.2".
QString StepHeading(const SolvingStep &step);
// The hint pane's text: what the step does and why, then the links of a chain one to a line, in
// order and numbered within their chain as the board numbers them.
QString StepDetails(const SolvingStep &step);
// A rating in tenths on the community's scale as it is written: "7.2".
QString RatingText(int tenths);
