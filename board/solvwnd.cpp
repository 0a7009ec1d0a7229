#include "board/solvwnd.h"

#include "model/boardgeometry.h"
#include "model/kelromap.h"
#include "model/undorecords.h"
#include "resources/boardmessages.h"
#include "resources/commandids.h"
#include "settings/settings.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

#include <bit>
#include <memory>

namespace {

constexpr std::uint32_t AllDigitsMask = std::uint32_t(AllDigits);

int filledCells(const CKelroMap &map, const BoardGeometry::Unit &unit)
{
    int count = 0;
    for (const int cell : unit) {
        if (map.GetNumber(cell) > 0)
            ++count;
    }
    return count;
}

} // namespace

CSolvWnd::CSolvWnd(QWidget *parent)
    : CMapWnd(parent)
{
    AddCommand(Cmd::MenuErase, [this] { PutDigit(MenuCell, 0); });
    AddCommandRange(Cmd::MenuDigit1, Cmd::MenuDigit9,
                    [this](int id) { PutDigit(MenuCell, id - Cmd::MenuDigit1 + 1); });
    AddUpdateRange(Cmd::MenuErase, Cmd::MenuDigit9,
                   [this](CCmdUI &state) { EnableByMenuMask(state); });
    AddCommandRange(Cmd::KeyDigit1, Cmd::KeyDigit9,
                    [this](int id) { DigitKey(id - Cmd::KeyDigit1 + 1); });
    AddCommand(Cmd::KeyErase, [this] { DigitKey(0); });
}

void CSolvWnd::Restart()
{
    History.Clear();
    CMapWnd::Restart();
}

void CSolvWnd::Solve()
{
    if (!Map)
        return;
    History.Push(std::make_unique<CUndoNumbers>(*Map));
    Map->AutoSolve();
    if (Map->IsComplete())
        History.Clear();
    DrawFrame();
    DrawCells(-1, -1);
}

void CSolvWnd::PutDigit(int cell, int digit)
{
    if (!Map || cell < 0 || cell >= CellCount || Map->IsConst(cell))
        return;
    History.Push(std::make_unique<CUndoPut>(*Map, cell));
    const int result = Map->PutNumber(cell, digit);
    if (result == PutPlaced && digit != 0)
        DrawCells(BoardGeometry::columnOf(cell), BoardGeometry::rowOf(cell));
    else
        DrawCells(-1, -1);
    PostToParent(WM_BOARD_START);
    if (Map->IsComplete()) {
        DrawFrame();
        SetEmphasis(0);
        History.Clear();
        PostToParent(WM_BOARD_CLEAR);
    }
}

void CSolvWnd::DigitKey(int digit)
{
    if (CursorShown)
        PutDigit(Cursor, digit);
    else
        ShowCursorAndRedraw();
}

std::uint32_t CSolvWnd::DigitMenuMask(int cell) const
{
    if (Map->IsConst(cell))
        return 0;
    const bool filled = Map->GetNumber(cell) > 0;
    if (theSettings.Flags & DisableIllegal)
        return filled ? MenuMaskErase : std::uint32_t(Map->GetCandidates(cell));
    return filled ? MenuMaskErase | AllDigitsMask : AllDigitsMask;
}

void CSolvWnd::contextMenuEvent(QContextMenuEvent *event)
{
    if (CursorShown)
        HideCursorAndRedraw();
    MenuPoint = event->pos();
    MenuCell = HitTest(MenuPoint);
    ContextPopup popup = ContextPopup::SolvingGeneral;
    if (Map && !Map->IsComplete() && MenuCell >= 0) {
        // Opening the menu counts as touching the board, even if it is dismissed.
        PostToParent(WM_BOARD_START);
        MenuMask = DigitMenuMask(MenuCell);
        popup = ContextPopup::SolvingDigits;
    } else {
        MenuMask = 0;
    }
    event->accept();
    TrackContextPopup(popup, event->globalPos());
}

void CSolvWnd::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    if (CursorShown)
        HideCursorAndRedraw();
    if (!(theSettings.Flags & DblClickNinth) || !Map)
        return;
    const int cell = HitTest(eventPoint(event->position()));
    if (cell < 0 || Map->GetNumber(cell) != 0 || Map->IsDeadEnd())
        return;
    PostToParent(WM_BOARD_START);
    PlaceNinthDigit(cell);
}

void CSolvWnd::PlaceNinthDigit(int cell)
{
    const CKelroMap &map = *Map;
    const bool unitHasEight =
        filledCells(map, BoardGeometry::Columns[BoardGeometry::columnOf(cell)]) == 8 ||
        filledCells(map, BoardGeometry::Rows[BoardGeometry::rowOf(cell)]) == 8 ||
        filledCells(map, BoardGeometry::boxContaining(cell)) == 8;
    if (!unitHasEight)
        return;
    const auto candidates = std::uint32_t(map.GetCandidates(cell));
    if (std::popcount(candidates) == 1)
        PutDigit(cell, std::countr_zero(candidates) + 1);
}
