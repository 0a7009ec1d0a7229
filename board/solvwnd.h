#pragma once

#include "board/mapwnd.h"
#include "model/solvers/hint.h"

#include <QPoint>

// The board window of solving mode: digit keys, the digit menu and the ninth-digit double click
// become moves, every move is recorded for undo, and the main window hears of moves and of the
// completion of the board.
class CSolvWnd : public CMapWnd
{
    Q_OBJECT

public:
    explicit CSolvWnd(const BoardOptions &options, QWidget *parent = nullptr);

    // Clears the history and the player's digits.
    void Restart() override;
    // Solves the board; a solution that completed the board cannot be undone.
    void Solve() override;

    // ヒント: shows the easiest next step on the board and returns its explanation; called again
    // while the step is still shown, carries it out (a digit as a move, candidates taken from
    // the notes) and returns an empty text.
    QString HintStep();
    // The step a hint shows until it is carried out or the board changes; none otherwise.
    const SolvingStep &GetShownStep() const { return ShownStep; }
    // 答え合わせ: marks the entries that differ from the solution and returns what to tell.
    QString MarkMistakes();
    // In note mode the digit keys and the digit menu toggle notes instead of placing digits.
    bool IsNoteMode() const { return NoteMode; }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // The only place where this window changes the board.
    void PutDigit(int cell, int digit);
    void DigitKey(int digit);
    std::uint32_t DigitMenuMask(int cell) const;
    void PlaceNinthDigit(int cell);
    void OnUndone() override;

    bool StepStillShown() const;
    QString ShowStep(const BoardHint &hint);
    void ApplyShownStep();
    void RemoveCandidates(const SolvingStep &step);
    // The candidates the player narrowed: notes where there are some, else what earlier hints
    // removed.
    NoteMasks KnownCandidates() const;

    // Notes: a digit toggled (0 clears the cell's notes), and all cells written or cleared.
    void ToggleNote(int cell, int digit);
    void NoteKey(int digit);
    void ChangeAllNotes(bool fill);
    bool CanTakeNotes(int cell) const;
    void UpdateDigitMenuItem(CCmdUI &state);

    QPoint MenuPoint;
    int MenuCell = -1;
    bool NoteMode = false;

    SolvingStep ShownStep;
    std::uint64_t ShownSerial = 0; // the BoardSerial the step was found on
    // Candidates removed by hints on a board whose cells keep no notes, so that the next hint
    // goes on from there; 0 for a cell nothing was removed from. Held for one BoardSerial, 0 for
    // none.
    NoteMasks HintMemory{};
    std::uint64_t MemorySerial = 0;
};
