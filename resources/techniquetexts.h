#pragma once

#include "model/solvers/solvingstep.h"

#include <QString>
#include <QStringList>

// The pieces the step explanations are made of, and the explanations of the techniques past the
// subsets and fish: wings, uniqueness, exclusion and chains. Looked up in the translation under
// the context "StepTexts", as the other step texts.

// "第3ワク", "第2行", "第7列" for units numbered as the step engine does.
QString UnitText(int unit);
// Joins "1", "3", "7" as "1、3 と 7".
QString ListText(QStringList items);
// "3", "3 と 7", "1、3 と 7".
QString DigitsText(unsigned mask);
// "3行5列".
QString CellText(int cell);
// What the step places or removes: "3行5列は 7 です", "3行5列と4行5列から 7 を消せます".
QString ConclusionText(const SolvingStep &step);

// The explanation of a wing, a uniqueness step, an exclusion or a chain.
QString TechniqueExplanation(const SolvingStep &step);
// What follows a nested chain's name: "（基本の手筋入り）"; nothing for another step.
QString NestingText(int nesting);
