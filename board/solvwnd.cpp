#include "board/solvwnd.h"

#include "model/boardgeometry.h"
#include "model/kelromap.h"
#include "model/undorecords.h"
#include "resources/boardmessages.h"
#include "resources/commandids.h"
#include "resources/steptexts.h"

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

CSolvWnd::CSolvWnd(const BoardOptions &options, QWidget *parent)
    : CMapWnd(options, parent)
{
    // The digit menu was filled for the mode it opened in; a menu command keeps to that.
    AddCommand(Cmd::MenuErase,
               [this] { NoteMode ? ToggleNote(MenuCell, 0) : PutDigit(MenuCell, 0); });
    AddCommandRange(Cmd::MenuDigit1, Cmd::MenuDigit9, [this](int id) {
        const int digit = id - Cmd::MenuDigit1 + 1;
        NoteMode ? ToggleNote(MenuCell, digit) : PutDigit(MenuCell, digit);
    });
    AddUpdateRange(Cmd::MenuErase, Cmd::MenuDigit9,
                   [this](CCmdUI &state) { UpdateDigitMenuItem(state); });
    AddCommandRange(Cmd::KeyDigit1, Cmd::KeyDigit9,
                    [this](int id) { DigitKey(id - Cmd::KeyDigit1 + 1); });
    AddCommand(Cmd::KeyErase, [this] { DigitKey(0); });

    AddCommand(Cmd::NoteMode, [this] { NoteMode = !NoteMode; });
    AddUpdate(Cmd::NoteMode, [this](CCmdUI &state) {
        state.Enable(Map != nullptr);
        state.SetCheck(NoteMode);
    });
    AddCommandRange(Cmd::NoteDigit1, Cmd::NoteDigit9,
                    [this](int id) { NoteKey(id - Cmd::NoteDigit1 + 1); });
    AddUpdateRange(Cmd::NoteDigit1, Cmd::NoteDigit9,
                   [this](CCmdUI &state) { state.Enable(Map != nullptr); });
    AddCommand(Cmd::AutoNotes, [this] { ChangeAllNotes(true); });
    AddUpdate(Cmd::AutoNotes,
              [this](CCmdUI &state) { state.Enable(Map != nullptr && !Map->IsComplete()); });
    AddCommand(Cmd::ClearNotes, [this] { ChangeAllNotes(false); });
    AddUpdate(Cmd::ClearNotes,
              [this](CCmdUI &state) { state.Enable(Map != nullptr && Map->HasNotes()); });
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
    // A hint or a check shows until the next move.
    ClearMarks();
    History.Push(std::make_unique<CUndoPut>(*Map, cell));
    const bool hadNotes = Map->HasNotes();
    const int result = Map->PutNumber(cell, digit);
    if (Options.ErasePeerNotes && digit != 0)
        Map->ErasePeerNotes(cell, digit);
    // Peers whose notes changed are redrawn with the rest; unchanged cells are skipped.
    if (result == PutPlaced && digit != 0 && !hadNotes)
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
    if (!CursorShown)
        ShowCursorAndRedraw();
    else if (NoteMode)
        ToggleNote(Cursor, digit);
    else
        PutDigit(Cursor, digit);
}

// Ctrl with a digit: a note at the cursor in either mode.
void CSolvWnd::NoteKey(int digit)
{
    if (CursorShown)
        ToggleNote(Cursor, digit);
    else
        ShowCursorAndRedraw();
}

// Notes go only into cells the player may fill: empty and without the given flag.
bool CSolvWnd::CanTakeNotes(int cell) const
{
    return Map && cell >= 0 && cell < CellCount && Map->GetNumber(cell) == 0 && !Map->IsConst(cell);
}

// A note change is the player's work, to be saved, but no move: the clock does not start.
void CSolvWnd::ToggleNote(int cell, int digit)
{
    if (!CanTakeNotes(cell) || (digit == 0 && Map->GetNotes(cell) == 0))
        return;
    History.Push(std::make_unique<CUndoNote>(*Map, cell));
    if (digit == 0)
        Map->SetNotes(cell, 0);
    else
        Map->ToggleNote(cell, digit);
    DrawNoteCell(cell);
    PostToParent(WM_BOARD_NOTE);
}

void CSolvWnd::ChangeAllNotes(bool fill)
{
    if (!Map)
        return;
    History.Push(std::make_unique<CUndoNotes>(*Map));
    if (fill)
        Map->FillNotesFromCandidates();
    else
        Map->ClearNotes();
    DrawCells(-1, -1);
    PostToParent(WM_BOARD_NOTE);
}

void CSolvWnd::UpdateDigitMenuItem(CCmdUI &state)
{
    EnableByMenuMask(state);
    const int digit = state.ID() - Cmd::MenuDigit1 + 1;
    if (NoteMode && digit >= 1 && digit <= 9 && MenuCell >= 0 && Map)
        state.SetCheck((Map->GetNotes(MenuCell) & (1 << (digit - 1))) != 0);
}

std::uint32_t CSolvWnd::DigitMenuMask(int cell) const
{
    if (Map->IsConst(cell))
        return 0;
    if (NoteMode) {
        if (!CanTakeNotes(cell))
            return 0;
        return AllDigitsMask | (Map->GetNotes(cell) ? MenuMaskErase : 0);
    }
    const bool filled = Map->GetNumber(cell) > 0;
    if (Options.DisableIllegal)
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
    if (!Options.DblClickNinth || !Map)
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

void CSolvWnd::OnUndone()
{
    // Removals found with entries that are now taken back may no longer hold.
    MemorySerial = 0;
}

QString CSolvWnd::HintStep()
{
    if (!Map || Map->IsComplete())
        return QString();
    if (StepStillShown()) {
        ApplyShownStep();
        return QString();
    }
    const NoteMasks known = KnownCandidates();
    return ExplainMarks(ShowStep(FindHint(*Map, &known)));
}

QString CSolvWnd::MarkMistakes()
{
    if (!Map)
        return QString();
    const EntryCheck check = CheckEntries(*Map);
    ShownStep = SolvingStep{};
    if (check.Solutions != 1) {
        ClearMarks();
        return ExplainMarks(tr("この面は解がひとつに決まらないので、答え合わせができません"));
    }
    CBoardMarks marks;
    for (int cell : check.Mistakes)
        marks.Mistakes.set(size_t(cell));
    ShowMarks(marks);
    if (check.Mistakes.empty())
        return ExplainMarks(tr("間違いはありません"));
    return ExplainMarks(tr("間違った数字が %n 個あります", nullptr, int(check.Mistakes.size())));
}

bool CSolvWnd::StepStillShown() const
{
    return ShownStep.IsFound() && ShownSerial == BoardSerial() && !Marks.IsEmpty();
}

// Wrong entries come first: a step from them would mislead.
QString CSolvWnd::ShowStep(const BoardHint &hint)
{
    ShownStep = SolvingStep{};
    if (!hint.Check.Mistakes.empty()) {
        CBoardMarks marks;
        for (int cell : hint.Check.Mistakes)
            marks.Mistakes.set(size_t(cell));
        ShowMarks(marks);
        return tr("間違った数字が %n 個あります。先に直してください", nullptr,
                  int(hint.Check.Mistakes.size()));
    }
    if (!hint.Step.IsFound()) {
        ClearMarks();
        if (hint.Check.Solutions == 0)
            return tr("この面には解がありません");
        return tr("ヒントで示せる手はありません");
    }
    ShownStep = hint.Step;
    ShownSerial = BoardSerial();
    ShowMarks(MarksOfStep(hint.Step, *Map, KnownCandidates()));
    return StepExplanation(hint.Step);
}

void CSolvWnd::ApplyShownStep()
{
    const SolvingStep step = ShownStep;
    ShownStep = SolvingStep{};
    if (step.PlaceCell >= 0) {
        PutDigit(step.PlaceCell, step.PlaceDigit);
        return;
    }
    RemoveCandidates(step);
    ClearMarks();
}

// From the notes, where the player keeps them (undoable), and from the hints' own memory.
void CSolvWnd::RemoveCandidates(const SolvingStep &step)
{
    if (MemorySerial != BoardSerial()) {
        HintMemory.fill(0);
        MemorySerial = BoardSerial();
    }
    const NoteMasks known = KnownCandidates();
    bool notesChanged = false; // one undo record for the whole step
    for (const Elimination &e : step.Eliminations) {
        const auto cell = size_t(e.Cell);
        const auto bit = std::uint16_t(1u << (e.Digit - 1));
        const int before = known[cell] ? known[cell] : Map->GetCandidates(e.Cell);
        HintMemory[cell] = std::uint16_t(before & ~bit);
        if (Map->GetNotes(e.Cell) & bit) {
            if (!notesChanged)
                History.Push(std::make_unique<CUndoNotes>(*Map));
            notesChanged = true;
            Map->SetNotes(e.Cell, Map->GetNotes(e.Cell) & ~bit);
        }
    }
}

NoteMasks CSolvWnd::KnownCandidates() const
{
    NoteMasks known{};
    for (int cell = 0; cell < CellCount; ++cell) {
        const int notes = Map->GetNotes(cell);
        if (notes != 0)
            known[size_t(cell)] = std::uint16_t(notes);
        else if (MemorySerial == BoardSerial())
            known[size_t(cell)] = HintMemory[size_t(cell)];
    }
    return known;
}
