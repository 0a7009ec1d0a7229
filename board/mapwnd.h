#pragma once

#include "board/boardmarks.h"
#include "board/boardoptions.h"
#include "model/kelromap.h"
#include "model/undostack.h"
#include "resources/resourceids.h"
#include "toolkit/bitmapdc.h"
#include "toolkit/colorref.h"
#include "toolkit/wnd.h"

#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class CPausePanel;

// Bits of MenuMask beyond the nine digits.
inline constexpr std::uint32_t MenuMaskErase = 0x10000;
inline constexpr std::uint32_t MenuMaskQuestion = 0x20000;

// The window that shows one board: layout, the off-screen picture, cell colours, emphasis, the
// keyboard cursor, hit testing and undo. Entering digits is left to the two subclasses.
//
// Layout values are in the window's own (logical) pixels. The bitmap holds device pixels, so
// that every cell stays crisp on screens with any device pixel ratio.
class CMapWnd : public CWnd
{
    Q_OBJECT

public:
    explicit CMapWnd(const BoardOptions &options, QWidget *parent = nullptr);
    ~CMapWnd() override;

    // The colours and aids changed: they take effect with the next Refresh or Restart.
    void SetOptions(const BoardOptions &options);
    const BoardOptions &GetOptions() const { return Options; }

    // Shows another board (or none); clears the emphasis and the undo history.
    void SetMap(CKelroMap *map);
    // Redraws everything, after the colours or the flags changed.
    void Refresh();
    // Clears the player's digits.
    virtual void Restart();
    virtual void Solve();

    CKelroMap *GetMap() const { return Map; }
    int GetCursor() const { return Cursor; }
    bool IsCursorShown() const { return CursorShown != 0; }
    int GetEmphasis() const { return Emphasis; }
    bool CanUndo() const { return !History.IsEmpty(); }
    bool CanRedo() const { return History.CanRedo(); }
    int GetCellSize() const { return CellSize; }
    QPoint GetOrigin() const { return {OriginX, OriginY}; }
    const QFont &GetFont() const { return Font; }

    // The cell under a window point, or -1.
    int HitTest(QPoint point) const;

    // Hint and check marks, shown until the next move, undo or another board.
    void ShowMarks(const CBoardMarks &marks);
    void ClearMarks();
    const CBoardMarks &GetMarks() const { return Marks; }
    // What the marks shown say, told at once to assistive technology; it stays with them until
    // they go. Hands the text back.
    QString ExplainMarks(const QString &text);

    // The marks a cell shows, as the eye sees them; the drawing and what assistive technology
    // reads of the cell both follow them.
    struct CellMarks
    {
        bool Duplicate = false;  // its digit repeats in a unit, while duplicates are shown
        bool DeadEnd = false;    // empty and no digit fits, while dead ends are shown
        bool Mistake = false;    // differs from the solution, as the check or a hint found
        bool Emphasised = false; // holds the emphasised digit
        bool HintCell = false;   // a cell of the shown hint's pattern
        bool HintUnit = false;   // another cell of the hint's units
    };
    CellMarks MarksOf(int cell) const;

signals:
    // The marks of a hint or a check went away: a move, undo, another board or the step done.
    void MarksCleared();

public:
    // A paused board is hidden behind a plain panel; a click on the panel runs the pause command
    // of the frame, which resumes.
    void SetPaused(bool paused);
    bool IsPaused() const;

protected:
    void DrawFrame();
    // One cell, or all 81 with (-1, -1); all of them while the board holds a dead cell.
    void DrawCells(int column, int row);
    void SetEmphasis(int digit);
    void UpdateEmphasis(CCmdUI &state, int digit);
    // A change of the notes only: no other cell can look different.
    void DrawNoteCell(int cell);
    void RedoCommand();

    void ShowCursorAndRedraw();
    void HideCursorAndRedraw();
    // The three notifications go to the frame window the board lives in.
    void PostToParent(int message);
    // Shows a popup of the context-menu resource; its command goes through the frame window.
    void TrackContextPopup(ContextPopup popup, QPoint screenPos);
    void EnableByMenuMask(CCmdUI &state) const;

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Places the context menu of the menu key on the keyboard cursor's cell.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    static QPoint eventPoint(const QPointF &position);
    // Changes whenever another board is attached or the board starts over, and never comes back,
    // as a board's address may: what a window remembers about a board is kept under it.
    std::uint64_t BoardSerial() const { return Serial; }

    CKelroMap *Map = nullptr; // not owned
    BoardOptions Options;
    CUndoStack History;
    std::uint32_t MenuMask = 0;
    int Cursor = 0;
    int CursorShown = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
    int OriginX = 0;
    int OriginY = 0;
    int CellSize = 8;
    int Emphasis = 0;
    CBitmapDC Bitmap;
    QFont Font;
    CBoardMarks Marks;
    QFont NoteFont; // the small digits of the notes, in device pixels

private:
    void CreateBitmap();
    void Layout();
    // Drops the marks without drawing; the caller redraws.
    void ResetMarks();
    void PaintCells(int column, int row);
    void DrawCell(int column, int row);
    void MoveCursor(int command);
    void UndoCommand();
    // The givens in the 81-character form other puzzle programs read.
    void CopyBoard();
    // After undo or redo took a step along the history; the editing window reports it as a
    // change of the puzzle.
    virtual void OnUndone() {}

    // Drawing in window pixels onto the device-pixel bitmap.
    int toDevice(int value) const;
    void fillRect(const QRect &rect, COLORREF color);
    void frameRect(const QRect &rect, int width, COLORREF color);
    void drawCharacter(const QRect &textRect, const QRect &fillRect, QChar character,
                       COLORREF textColor, COLORREF backColor, std::optional<COLORREF> halo);

    // What a cell shows; a cell whose look has not changed since it was drawn is not drawn
    // again, which spares large glyphs from being rendered anew at every cursor step.
    struct CellLook
    {
        char16_t Character = 0; // 0: none
        COLORREF Fill = 0;
        COLORREF Text = 0;
        std::uint16_t Notes = 0; // drawn only in a cell without a character
        int NotesEmphasis = 0;   // the emphasised digit, when it is among the notes
        COLORREF NotesText = 0;
        COLORREF NotesEmphasisFill = 0;
        std::uint16_t Used = 0;   // of the notes, those a hint's step uses
        std::uint16_t Struck = 0; // and those it removes
        // Patterns of the marks besides their colour, in an ink that stands out on the fill.
        bool ShapeFrame = false; // a duplicate
        bool ShapeHatch = false; // a dead end or a wrong entry
        COLORREF ShapeInk = 0;
        bool CursorFrame = false;     // the cursor on a cell that keeps the fill of its mark
        std::optional<COLORREF> Halo; // rings a character that hardly stands out on its fill
        bool Drawn = false;
        bool operator==(const CellLook &) const = default;
    };
    void DrawCellLook(int column, int row, const CellLook &look);
    void DrawNotes(const QRect &interior, const CellLook &look);
    void DrawNote(const QRect &place, int digit, const CellLook &look);
    // The cell's interior between the lines, in window pixels.
    QRect CellInterior(int column, int row) const;
    // The place of a note digit inside a cell's interior, in device pixels.
    QRect NotePlace(const QRect &interior, int digit) const;
    // The links of a hint's chain, drawn again with every layout and laid over every cell drawn.
    void DrawLinkLayer();
    void DrawMarkShapes(const QRect &interior, const CellLook &look);
    COLORREF FillOf(const CellMarks &marks, bool cursorHere) const;
    void AddMarkShapes(const CellMarks &marks, CellLook &look) const;
    CellLook LookOf(int cell) const;

    // Tells assistive technology which cells changed and where the cursor went, against what
    // it was told last (mapwndaccessible.cpp).
    void AnnounceChanges();
    void ForgetAnnounced();
    std::array<QString, CellCount> SpokenNames;
    std::array<QString, CellCount> SpokenDescriptions;
    QString SpokenBoard;
    int SpokenCursor = NoCell;

    std::uint64_t Serial = 1;
    CPausePanel *PausePanel = nullptr; // child window, made at the first pause
    QElapsedTimer SinceResume;         // the click that resumed may be half of a double click
    qreal Ratio = 1.0;                 // device pixel ratio the bitmap was made for
    bool FrameShowsComplete = false;   // the grid is drawn in the completion colour
    std::array<CellLook, CellCount> DrawnLooks{};
    QImage LinkLayer; // device pixels; null while no chain is shown
};
