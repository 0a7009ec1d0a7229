#pragma once

#include "model/solvers/solvingstep.h"
#include "toolkit/colorref.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>

#include <functional>
#include <vector>

// How the links of a chain are drawn over the board, in device pixels.
struct LinkPen
{
    COLORREF Color = 0;     // lines, arrowheads and the round labels
    COLORREF LabelText = 0; // the numbers on the labels
    qreal Width = 1;
    QFont LabelFont;
};

// Where the small digit of a candidate stands on the board, in device pixels.
using CandidatePlace = std::function<QRectF(const CellDigit &)>;

// A transparent layer of the given size with the links drawn on it: a strong link as a solid
// line, a weak one dashed, each with an arrowhead at its end and, at its middle, its number within
// its branch counted from 1, so that the order of the reasoning can be followed.
QImage DrawLinkLayer(QSize size, const std::vector<StepLink> &links, const CandidatePlace &place,
                     const LinkPen &pen);
