#include "board/editwnd.h"

#include "model/boardline.h"
#include "model/kelromap.h"
#include "model/solvers/exactsolver.h"
#include "model/solvers/givensuggestion.h"
#include "model/undorecords.h"
#include "resources/boardmessages.h"
#include "resources/commandids.h"
#include "resources/stringresources.h"
#include "settings/settings.h"
#include "settings/swapdlg.h"
#include "toolkit/modalhost.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMouseEvent>

#include <memory>
#include <optional>

namespace {

constexpr std::uint32_t AllDigitsMask = std::uint32_t(AllDigits);
// A board with blanks and ruled lines is a few hundred characters; a longer text is none.
constexpr qsizetype MaxPastedLength = 4096;
constexpr int SeveralSolutions = 2;

bool validIndex(int index)
{
    return index >= 0 && index <= 8;
}

} // namespace

CEditWnd::CEditWnd(const BoardOptions &options, QWidget *parent)
    : CMapWnd(options, parent)
{
    AddCommands();
}

void CEditWnd::AddCommands()
{
    const auto boardShown = [this](CCmdUI &state) { state.Enable(Map != nullptr); };

    AddCommand(Cmd::MenuErase, [this] { EditDigit(MenuCell, 0); });
    AddCommandRange(Cmd::MenuDigit1, Cmd::MenuDigit9,
                    [this](int id) { EditDigit(MenuCell, id - Cmd::MenuDigit1 + 1); });
    AddUpdateRange(Cmd::MenuErase, Cmd::MenuDigit9,
                   [this](CCmdUI &state) { EnableByMenuMask(state); });
    AddCommandRange(Cmd::KeyDigit1, Cmd::KeyDigit9,
                    [this](int id) { TypeDigit(id - Cmd::KeyDigit1 + 1); });
    AddCommand(Cmd::KeyErase, [this] { TypeDigit(0); });
    AddCommand(Cmd::KeyBackspace, [this] { Backspace(); });

    // Both given-mode commands flip the mode; each shows its check mark in its own mode.
    AddCommand(Cmd::NormalDigits, [this] { GivenMode = !GivenMode; });
    AddUpdate(Cmd::NormalDigits, [this](CCmdUI &state) {
        state.Enable(Map != nullptr);
        state.SetCheck(!GivenMode);
    });
    AddCommand(Cmd::GivenDigits, [this] { GivenMode = !GivenMode; });
    AddUpdate(Cmd::GivenDigits, [this](CCmdUI &state) {
        state.Enable(Map != nullptr);
        state.SetCheck(GivenMode);
    });

    AddCommand(Cmd::EraseDigits, [this] { EraseDigits(); });
    AddUpdate(Cmd::EraseDigits, boardShown);
    AddCommand(Cmd::Rotate, [this] { TransformBoard(Transform::Rotate); });
    AddUpdate(Cmd::Rotate, boardShown);
    AddCommand(Cmd::MirrorLeftRight, [this] { TransformBoard(Transform::MirrorLeftRight); });
    AddUpdate(Cmd::MirrorLeftRight, boardShown);
    AddCommand(Cmd::MirrorTopBottom, [this] { TransformBoard(Transform::MirrorTopBottom); });
    AddUpdate(Cmd::MirrorTopBottom, boardShown);

    AddCommand(Cmd::SwapDigits, [this] { SwapCommand(SwapKindDigits); });
    AddUpdate(Cmd::SwapDigits, boardShown);
    AddCommand(Cmd::SwapRows, [this] { SwapCommand(SwapKindRows); });
    AddUpdate(Cmd::SwapRows, boardShown);
    AddCommand(Cmd::SwapColumns, [this] { SwapCommand(SwapKindColumns); });
    AddUpdate(Cmd::SwapColumns, boardShown);

    const auto fillable = [this](CCmdUI &state) { state.Enable(CanFillForced()); };
    AddCommand(Cmd::BoxForced, [this] { FillForced(ForcedBox); });
    AddUpdate(Cmd::BoxForced, fillable);
    AddCommand(Cmd::RowColumnForced, [this] { FillForced(ForcedRowColumn); });
    AddUpdate(Cmd::RowColumnForced, fillable);
    AddCommand(Cmd::CellForced, [this] { FillForced(ForcedCell); });
    AddUpdate(Cmd::CellForced, fillable);
    AddCommand(Cmd::AllForced, [this] { FillForced(ForcedAll); });
    AddUpdate(Cmd::AllForced, fillable);

    AddCommand(Cmd::MenuQuestion, [this] { QuestionMark(MenuCell); });
    AddUpdate(Cmd::MenuQuestion,
              [this](CCmdUI &state) { state.Enable((MenuMask & MenuMaskQuestion) != 0); });
    AddCommand(Cmd::KeyQuestion, [this] { QuestionKey(); });

    // Start over means undoing all editing here, so the main window never asks to restart.
    AddCommand(Cmd::Restart, [this] { UndoAllEditing(); });
    AddUpdate(Cmd::Restart, boardShown);

    AddCommand(Cmd::PasteBoard, [this] { PasteBoard(); });
    AddUpdate(Cmd::PasteBoard, boardShown);
    AddCommand(Cmd::MakeUnique, [this] { MakeUnique(); });
    AddUpdate(Cmd::MakeUnique, [this](CCmdUI &state) {
        state.Enable(Map != nullptr && GetSolutionCount() >= SeveralSolutions);
    });
}

int CEditWnd::GetSolutionCount()
{
    if (!Map)
        return 0;
    std::string givens = FormatBoardLine(*Map);
    if (givens != CountedGivens) {
        CKelroMap puzzle(*Map);
        puzzle.ClearAnswers();
        Solutions = CExactSolver::CountSolutions(puzzle, SeveralSolutions);
        CountedGivens = std::move(givens);
    }
    return Solutions;
}

void CEditWnd::Solve()
{
    if (!Map)
        return;
    History.Push(std::make_unique<CUndoNumbers>(*Map));
    Map->AutoSolve();
    DrawFrame();
    DrawCells(-1, -1);
    PostToParent(WM_BOARD_CHANGE);
}

void CEditWnd::OnUndone()
{
    PostToParent(WM_BOARD_CHANGE);
}

void CEditWnd::EditDigit(int cell, int digit)
{
    if (!Map || cell < 0 || cell >= CellCount)
        return;
    History.Push(std::make_unique<CUndoCell>(*Map, cell));
    if (digit == 0) {
        Map->SetNumber(cell, 0);
        Map->SetConst(cell, 0);
    } else if (Map->GetNumber(cell) == 0 && Map->IsConst(cell)) {
        // A "?" mark becomes a given with the digit, whatever the mode.
        Map->SetNumber(cell, digit);
        Map->SetConst(cell, 1);
    } else {
        Map->SetNumber(cell, digit);
        Map->SetConst(cell, GivenMode ? 1 : 0);
    }
    DrawCells(-1, -1);
    PostToParent(WM_BOARD_CHANGE);
}

void CEditWnd::TypeDigit(int digit)
{
    if (!CursorShown) {
        ShowCursorAndRedraw();
        return;
    }
    EditDigit(Cursor, digit);
    if (Options.CursorAdvance) {
        Cursor = Cursor == CellCount - 1 ? 0 : Cursor + 1;
        DrawCells(-1, -1);
    }
}

void CEditWnd::Backspace()
{
    if (!CursorShown) {
        ShowCursorAndRedraw();
        return;
    }
    if (Options.CursorAdvance && Cursor > 0)
        --Cursor;
    EditDigit(Cursor, 0);
}

void CEditWnd::QuestionMark(int cell)
{
    if (!Map || cell < 0 || cell >= CellCount)
        return;
    History.Push(std::make_unique<CUndoCell>(*Map, cell));
    Map->SetNumber(cell, 0);
    Map->SetConst(cell, 1);
    DrawCells(-1, -1);
    PostToParent(WM_BOARD_CHANGE);
}

void CEditWnd::QuestionKey()
{
    if (!Map)
        return;
    if (!CursorShown) {
        ShowCursorAndRedraw();
        return;
    }
    QuestionMark(Cursor);
}

void CEditWnd::EraseDigits()
{
    if (!Map)
        return;
    History.Push(std::make_unique<CUndoNumbers>(*Map));
    CMapWnd::Restart();
    PostToParent(WM_BOARD_CHANGE);
}

void CEditWnd::TransformBoard(Transform transform)
{
    if (!Map)
        return;
    History.Push(std::make_unique<CUndoBoard>(*Map));
    switch (transform) {
    case Transform::Rotate:
        Map->Rotate();
        break;
    case Transform::MirrorLeftRight:
        Map->FlipHorizontal();
        break;
    case Transform::MirrorTopBottom:
        Map->FlipVertical();
        break;
    }
    DrawCells(-1, -1);
    PostToParent(WM_BOARD_CHANGE);
}

void CEditWnd::SwapCommand(int kind)
{
    if (!Map)
        return;
    CSwapDlg dialog(this);
    dialog.m_nKind = kind;
    if (dialog.DoModal() != IDOK)
        return;
    // The author may have chosen another kind inside the dialog.
    switch (dialog.m_nKind) {
    case SwapKindDigits: {
        const int a = dialog.m_nDigitA;
        const int b = dialog.m_nDigitB;
        if (!validIndex(a) || !validIndex(b) || a == b)
            return;
        History.Push(std::make_unique<CUndoSwapNumbers>(*Map, a + 1, b + 1));
        Map->SwapNumbers(a + 1, b + 1);
        break;
    }
    case SwapKindRows: {
        const int a = dialog.m_nRowA;
        const int b = dialog.m_nRowB;
        if (!validIndex(a) || !validIndex(b) || a == b)
            return;
        History.Push(std::make_unique<CUndoSwapRows>(*Map, a, b));
        Map->SwapRows(a, b);
        break;
    }
    case SwapKindColumns: {
        const int a = dialog.m_nColA;
        const int b = dialog.m_nColB;
        if (!validIndex(a) || !validIndex(b) || a == b)
            return;
        History.Push(std::make_unique<CUndoSwapColumns>(*Map, a, b));
        Map->SwapColumns(a, b);
        break;
    }
    default:
        return;
    }
    DrawCells(-1, -1);
    PostToParent(WM_BOARD_CHANGE);
}

bool CEditWnd::CanFillForced() const
{
    return Map && !Map->IsDeadEnd() && !Map->IsComplete();
}

void CEditWnd::FillForced(int kind)
{
    if (!CanFillForced())
        return;
    History.Push(std::make_unique<CUndoNumbers>(*Map));
    switch (kind) {
    case ForcedBox:
        Map->FillBoxForced();
        break;
    case ForcedRowColumn:
        Map->FillRowForced();
        Map->FillColumnForced();
        break;
    case ForcedCell:
        Map->FillCellForced();
        break;
    case ForcedAll:
        Map->FillAllForced();
        break;
    default:
        break;
    }
    DrawFrame();
    DrawCells(-1, -1);
    PostToParent(WM_BOARD_CHANGE);
}

void CEditWnd::UndoAllEditing()
{
    if (History.IsEmpty())
        return;
    const int answer = MessageBox(this, tr("すべての編集作業を取り消しますか？"), MsgIcon::Question,
                                  MsgButtons::YesNo, ProgramTitle());
    if (answer != IDYES)
        return;
    History.UndoAll();
    DrawFrame();
    DrawCells(-1, -1);
    PostToParent(WM_BOARD_CHANGE);
}

std::uint32_t CEditWnd::DigitMenuMask(int cell) const
{
    if (!Options.DisableIllegal)
        return MenuMaskErase | MenuMaskQuestion | AllDigitsMask;
    if (Map->GetNumber(cell) > 0)
        return MenuMaskErase;
    const auto candidates = std::uint32_t(Map->GetCandidates(cell));
    return (Map->IsConst(cell) ? MenuMaskErase : MenuMaskQuestion) | candidates;
}

void CEditWnd::contextMenuEvent(QContextMenuEvent *event)
{
    if (CursorShown)
        HideCursorAndRedraw();
    MenuPoint = event->pos();
    MenuCell = HitTest(MenuPoint);
    ContextPopup popup = ContextPopup::EditingGeneral;
    if (Map && MenuCell >= 0) {
        popup = Options.UseQuestion ? ContextPopup::EditingDigits : ContextPopup::SolvingDigits;
        MenuMask = DigitMenuMask(MenuCell);
    } else {
        MenuMask = 0;
    }
    event->accept();
    TrackContextPopup(popup, event->globalPos());
}

void CEditWnd::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    if (CursorShown)
        HideCursorAndRedraw();
    if (!Options.DblClickErase || !Map)
        return;
    const int cell = HitTest(eventPoint(event->position()));
    if (cell >= 0 && (Map->GetNumber(cell) > 0 || Map->IsConst(cell)))
        EditDigit(cell, 0);
}

void CEditWnd::PasteBoard()
{
    if (!Map)
        return;
    const QString text = QGuiApplication::clipboard()->text();
    std::optional<BoardGivens> givens;
    if (text.size() <= MaxPastedLength) {
        const std::string bytes = text.toStdString();
        givens = ParseBoardText(bytes);
    }
    if (!givens) {
        MessageBox(this, tr("クリップボードに問題のデータがありません。"), MsgIcon::Exclamation,
                   MsgButtons::OK, ProgramTitle());
        return;
    }
    History.Push(std::make_unique<CUndoBoard>(*Map));
    Map->SetGivens(*givens);
    DrawFrame();
    DrawCells(-1, -1);
    PostToParent(WM_BOARD_CHANGE);
}

void CEditWnd::MakeUnique()
{
    if (!Map || GetSolutionCount() < SeveralSolutions)
        return;
    const std::optional<GivenSuggestion> given = SuggestGiven(*Map);
    if (!given)
        return;
    History.Push(std::make_unique<CUndoCell>(*Map, given->Cell));
    Map->SetNumber(given->Cell, given->Digit);
    Map->SetConst(given->Cell, 1);
    // The cursor shows the author where the new given went.
    Cursor = given->Cell;
    CursorShown = 1;
    DrawFrame();
    DrawCells(-1, -1);
    PostToParent(WM_BOARD_CHANGE);
}
