#pragma once

#include <QRectF>
#include <QString>

#include <array>
#include <cstdint>

class CKelroMap;
class QPainter;

// What one cell shows on paper.
struct PrintedCell
{
    int Digit = 0;          // 0: empty
    bool Given = false;     // bold black; other digits are dark grey
    std::int32_t Notes = 0; // digit mask of small pencil marks, drawn only in an empty cell
};
using PrintedCells = std::array<PrintedCell, 81>;

// The givens of a board, with the player's digits and notes too when entries is set. "?" marks are
// an editing aid and never printed.
PrintedCells PrintedCellsOf(const CKelroMap &board, bool entries);

// The board's givens with a solution filled in; the givens only when it has none. Returns the
// number of solutions found, 0, 1 or 2 (two or more).
int PrintedAnswerOf(const CKelroMap &board, PrintedCells &cells);

// Draws a board into a square with vector lines and text, in black and white, with the screen's
// line rules: thin cell lines, box and outer borders three times as thick.
// `face` is an installed font family (ResolveFontFace), looked up before painting starts so that
// pages can be painted on any thread.
void PrintBoard(QPainter &painter, const QRectF &square, const PrintedCells &cells,
                const QString &face);

// The thickness of a thin line for a board of the given side; box lines are three of them.
double ThinLineWidth(double side);
