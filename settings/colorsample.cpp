#include "settings/colorsample.h"

#include "settings/ppcolorcust.h"
#include "settings/settings.h"
#include "toolkit/bitmapdc.h"
#include "toolkit/fonts.h"

#include <QPainter>

#include <array>
#include <utility>

namespace {

using Board = std::array<int, 81>;

// The board in progress; the 5 at index 49 is wrong and shows as a duplicate.
constexpr Board Progress = {
    0, 8, 6, 0, 3, 0, 0, 0, 0, //
    0, 3, 5, 0, 0, 0, 6, 0, 7, //
    0, 0, 0, 0, 0, 6, 1, 0, 3, //
    3, 0, 0, 1, 0, 2, 0, 0, 0, //
    0, 4, 0, 3, 0, 8, 0, 6, 0, //
    0, 0, 0, 9, 5, 7, 3, 0, 5, //
    8, 0, 7, 4, 0, 3, 0, 0, 6, //
    6, 0, 3, 0, 0, 0, 2, 0, 0, //
    0, 0, 0, 6, 8, 0, 0, 3, 0, //
};

// The given flags of both samples.
constexpr Board Givens = {
    0, 1, 0, 0, 1, 0, 0, 0, 0, //
    0, 0, 1, 0, 0, 0, 0, 0, 1, //
    0, 0, 0, 0, 0, 1, 1, 0, 0, //
    1, 0, 0, 1, 0, 1, 0, 0, 0, //
    0, 1, 0, 0, 0, 0, 0, 1, 0, //
    0, 0, 0, 1, 0, 1, 0, 0, 1, //
    0, 0, 1, 1, 0, 0, 0, 0, 0, //
    1, 0, 0, 0, 0, 0, 1, 0, 0, //
    0, 0, 0, 0, 1, 0, 0, 1, 0, //
};

constexpr Board Completed = {
    1, 8, 6, 7, 3, 5, 4, 2, 9, //
    9, 3, 5, 2, 1, 4, 6, 8, 7, //
    4, 7, 2, 8, 9, 6, 1, 5, 3, //
    3, 5, 9, 1, 6, 2, 8, 7, 4, //
    7, 4, 1, 3, 5, 8, 9, 6, 2, //
    2, 6, 8, 9, 4, 7, 3, 1, 5, //
    8, 1, 7, 4, 2, 3, 5, 9, 6, //
    6, 9, 3, 5, 7, 1, 2, 4, 8, //
    5, 2, 4, 6, 8, 9, 7, 3, 1, //
};

// Empty cells with notes, and the notes: digit d at place d of a 3 x 3 layout.
constexpr std::pair<int, int> NotedCells[] = {
    {5, 0b100001001}, {13, 0b001000010}, {58, 0b100001000}};

// A hint's cells, each with two notes: the first cell's 5 is used, the second cell's 5 struck.
constexpr int HintCells[] = {21, 22};
constexpr int HintNotes = 0b000010010;
constexpr int HintDigit = 5;

constexpr int CursorCell = 12;
constexpr int EmptyDeadCell = 40;
constexpr int DuplicateCells[] = {49, 53};
constexpr int EmphasizedDigit = 3;

constexpr int CellPitch = 12;
constexpr int LeftX = 20;   // left edge of the sample in progress
constexpr int RightX = 158; // left edge of the completed sample
constexpr int TopY = 10;
constexpr int GridSpan = 9 * CellPitch; // 108
constexpr int Border = 2;

// Fonts are matched once; the preview is redrawn on every change of colour.
const QFont &digitFont()
{
    static const QFont font = [] {
        QFont f = CreateFont(10, 700, QStringLiteral("ＭＳ ゴシック"));
        f.setStyleStrategy(QFont::NoAntialias);
        return f;
    }();
    return font;
}

bool isDuplicate(int cell)
{
    if (cell == EmptyDeadCell)
        return true;
    for (const int duplicate : DuplicateCells) {
        if (cell == duplicate)
            return true;
    }
    return false;
}

// The background of a cell of the sample in progress, as a colour index of CSettings.
int progressCellColor(int cell)
{
    if (cell == CursorCell)
        return 9; // CursorPos
    if (isDuplicate(cell))
        return 7; // DuplicateNum
    if (cell == HintCells[0] || cell == HintCells[1])
        return 11; // HintCell
    if (Progress[size_t(cell)] == EmphasizedDigit)
        return 8; // EmphasizedNum
    return 0;     // BackGround
}

// The patterns of the marks in the digits' colour or the ground's, whichever stands out more.
COLORREF markInk(const std::array<COLORREF, ColorCount> &colors, COLORREF fill)
{
    return MoreContrasting(fill, colors[2], colors[0]);
}

void drawGrid(CBitmapDC &dc, int left, COLORREF color)
{
    const int right = left + GridSpan;
    const int bottom = TopY + GridSpan;
    for (int i = 0; i <= 9; i += 3) {
        dc.DrawLine(left + i * CellPitch, TopY, left + i * CellPitch, bottom, 3, color);
        dc.DrawLine(left, TopY + i * CellPitch, right, TopY + i * CellPitch, 3, color);
    }
    for (int i = 1; i < 9; ++i) {
        if (i % 3 == 0)
            continue;
        dc.DrawLine(left + i * CellPitch, TopY, left + i * CellPitch, bottom, 1, color);
        dc.DrawLine(left, TopY + i * CellPitch, right, TopY + i * CellPitch, 1, color);
    }
}

} // namespace

CColorSample::CColorSample(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(Border);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CColorSample::minimumSizeHint() const
{
    // Both samples with their outer lines, inside the border.
    return QSize(RightX + GridSpan + 4 + 2 * Border, TopY + GridSpan + 4 + 2 * Border);
}

void CColorSample::Draw(CBitmapDC &dc) const
{
    if (!m_pPage)
        return;
    const auto colors = m_pPage->ShownColors();
    const auto color = [&colors](int index) { return colors[size_t(index)]; };
    const bool shapes = m_pPage->m_bMarkShapes != 0;
    const COLORREF background = color(0);
    // The control's window size less the border is its client area.
    dc.FillSolidRect(0, 0, width() - 2 * Border, height() - 2 * Border, background);
    dc.SelectFont(digitFont());
    for (int cell = 0; cell < 81; ++cell) {
        const int r = cell / 9;
        const int c = cell % 9;
        const int x = RightX + CellPitch * c;
        const int y = TopY + 1 + CellPitch * r;
        dc.DrawTextCentered(x, y, x + 13, y + 13, QString::number(Completed[size_t(cell)]),
                            color(Givens[size_t(cell)] ? 6 : 5), background);
    }
    for (int cell = 0; cell < 81; ++cell) {
        const int r = cell / 9;
        const int c = cell % 9;
        const int x = LeftX + CellPitch * c;
        const int y = TopY + CellPitch * r;
        const COLORREF cellColor = color(progressCellColor(cell));
        if (progressCellColor(cell) != 0)
            dc.FillSolidRect(x, y, x + 13, y + 13, cellColor);
        if (shapes && cell == EmptyDeadCell)
            dc.HatchRect(x + 1, y + 1, x + 12, y + 12, 3, 1, markInk(colors, cellColor));
        if (const int digit = Progress[size_t(cell)]; digit > 0)
            dc.DrawTextCentered(x, y + 1, x + 13, y + 14, QString::number(digit),
                                color(Givens[size_t(cell)] ? 3 : 2), cellColor);
    }
    // Notes are too small here for digits; their places show their colour.
    const auto drawNotes = [&](int cell, int notes, int markedColor) {
        const int x = LeftX + CellPitch * (cell % 9);
        const int y = TopY + CellPitch * (cell / 9);
        for (int digit = 1; digit <= 9; ++digit) {
            if (!(notes & (1 << (digit - 1))))
                continue;
            const int nx = x + 2 + 3 * ((digit - 1) % 3);
            const int ny = y + 2 + 3 * ((digit - 1) / 3);
            dc.FillSolidRect(nx, ny, nx + 2, ny + 2, color(digit == HintDigit ? markedColor : 10));
        }
    };
    for (const auto &[cell, notes] : NotedCells)
        drawNotes(cell, notes, 10);
    drawNotes(HintCells[0], HintNotes, 12); // HintCandidate
    drawNotes(HintCells[1], HintNotes, 13); // HintRemoved
    if (shapes) {
        for (const int cell : DuplicateCells) {
            const int x = LeftX + CellPitch * (cell % 9);
            const int y = TopY + CellPitch * (cell / 9);
            dc.FrameRect(x + 1, y + 1, x + 12, y + 12, 1, markInk(colors, color(7)));
        }
    }
    drawGrid(dc, LeftX, color(1));
    drawGrid(dc, RightX, color(4));
}

void CColorSample::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!m_pPage)
        return;
    const QRect client = contentsRect();
    CBitmapDC dc;
    dc.Create(client.width(), client.height());
    Draw(dc);
    QPainter painter(this);
    painter.drawImage(client.topLeft(), dc.Image());
}
