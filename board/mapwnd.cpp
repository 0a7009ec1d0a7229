#include "board/mapwnd.h"

#include "board/linklayer.h"
#include "board/mapaccessible.h"
#include "board/pausepanel.h"
#include "model/boardgeometry.h"
#include "model/boardline.h"
#include "model/kelromap.h"
#include "resources/commandids.h"
#include "resources/menuresources.h"
#include "toolkit/fonts.h"
#include "toolkit/framewnd.h"
#include "toolkit/menus.h"
#include "toolkit/messageevent.h"
#include "toolkit/modalhost.h"
#include "toolkit/stringtable.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int GridCells = BoardGeometry::Size;
// Cells stop shrinking here, so a window too small for nine of them cuts the board off at the
// right or bottom.
constexpr int MinimumCellSize = 8;
// Kept free in total, so about half of it lies on either side of the grid.
constexpr int Margin = 20;
const QString DigitFace = QStringLiteral("ＭＳ ゴシック");

// Right and bottom are exclusive. QRect::right() is the last pixel inside, which is why the
// drawing code writes left() + width() for an edge.
QRect rectLTRB(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

CMapWnd::CMapWnd(const BoardOptions &options, QWidget *parent)
    : CWnd(parent)
    , Options(options)
{
    if (!Options.WindowClass.isEmpty())
        setObjectName(Options.WindowClass);
    // The bitmap covers the whole window, so nothing needs erasing before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Focus brings the menu key here; the digit and cursor keys are the main window's.
    setFocusPolicy(Qt::StrongFocus);
    InstallMapAccessibility();

    AddCommandRange(Cmd::Emphasis1, Cmd::Emphasis9,
                    [this](int id) { SetEmphasis(id - Cmd::Emphasis1 + 1); });
    AddUpdateRange(Cmd::Emphasis1, Cmd::Emphasis9, [this](CCmdUI &state) {
        UpdateEmphasis(state, state.ID() - Cmd::Emphasis1 + 1);
    });
    AddCommandRange(Cmd::CursorUp, Cmd::CursorRight, [this](int id) { MoveCursor(id); });
    AddCommand(Cmd::Undo, [this] { UndoCommand(); });
    AddUpdate(Cmd::Undo, [this](CCmdUI &state) { state.Enable(!History.IsEmpty()); });
    AddCommand(Cmd::Redo, [this] { RedoCommand(); });
    AddUpdate(Cmd::Redo, [this](CCmdUI &state) { state.Enable(History.CanRedo()); });
    AddCommand(Cmd::CopyBoard, [this] { CopyBoard(); });
    AddUpdate(Cmd::CopyBoard, [this](CCmdUI &state) { state.Enable(Map != nullptr); });

    ClientWidth = width();
    ClientHeight = height();
    CreateBitmap();
    DrawFrame();
    DrawCells(-1, -1);
}

CMapWnd::~CMapWnd() = default;

void CMapWnd::SetOptions(const BoardOptions &options)
{
    Options = options;
    if (PausePanel)
        PausePanel->SetBackground(Options.BackGround);
}

void CMapWnd::SetMap(CKelroMap *map)
{
    Map = map;
    ++Serial;
    ResetMarks();
    ForgetAnnounced();
    DrawFrame();
    SetEmphasis(0);
    History.Clear();
}

// For changes that touch everything, such as other colours: DrawFrame drops the recorded looks, so
// DrawCells really paints all the cells.
void CMapWnd::Refresh()
{
    DrawFrame();
    DrawCells(-1, -1);
}

void CMapWnd::Restart()
{
    if (!Map)
        return;
    Map->ClearAnswers();
    ++Serial;
    ResetMarks();
    Refresh();
}

// Does nothing here; the editing window overrides it.
void CMapWnd::Solve() {}

void CMapWnd::ShowMarks(const CBoardMarks &marks)
{
    const bool linksBefore = !Marks.Links.empty();
    const bool cleared = marks.IsEmpty() && !Marks.IsEmpty();
    Marks = marks;
    // Lines over the grid are drawn and taken away with the grid.
    if (linksBefore || !Marks.Links.empty())
        DrawFrame();
    DrawCells(-1, -1);
    if (cleared)
        emit MarksCleared();
}

void CMapWnd::ClearMarks()
{
    if (!Marks.IsEmpty())
        ShowMarks(CBoardMarks{});
}

void CMapWnd::ResetMarks()
{
    if (Marks.IsEmpty())
        return;
    Marks = CBoardMarks{};
    emit MarksCleared();
}

void CMapWnd::CopyBoard()
{
    if (!Map)
        return;
    QGuiApplication::clipboard()->setText(QString::fromStdString(FormatBoardLine(*Map)));
}

// Cell index under a point in window coordinates, or NoCell outside the grid. With origin (10, 10)
// and cell size 40, the point (175, 95) gives dx 165 and dy 85, so column 4, row 2, cell 22.
int CMapWnd::HitTest(QPoint point) const
{
    const int dx = point.x() - OriginX;
    const int dy = point.y() - OriginY;
    const int extent = GridCells * CellSize;
    // Negative distances must be caught before the division: -5 / 40 is 0 in C++ and would pass
    // for the first column.
    if (dx < 0 || dx >= extent || dy < 0 || dy >= extent)
        return NoCell;
    return (dy / CellSize) * GridCells + dx / CellSize;
}

void CMapWnd::SetPaused(bool paused)
{
    if (paused == IsPaused())
        return;
    if (!PausePanel) {
        PausePanel = new CPausePanel(
            [this] {
                if (CFrameWnd *frame = GetParentFrame())
                    frame->ExecuteCommand(Cmd::Pause);
            },
            this);
        PausePanel->SetBackground(Options.BackGround);
    }
    PausePanel->setGeometry(rect());
    PausePanel->setVisible(paused);
    // The cells go from the reader's view, and come back.
    ForgetAnnounced();
    if (!paused)
        SinceResume.start();
    if (paused && hasFocus())
        PausePanel->setFocus();
}

bool CMapWnd::IsPaused() const
{
    // isHidden() looks at the panel's own state. isVisible() would also be false while the whole
    // window is hidden, and the game would then seem to be running.
    return PausePanel && !PausePanel->isHidden();
}

// Ratio is stored first because toDevice uses it for the two sizes. The new bitmap holds no
// picture, so the caller has to draw the frame and then the cells.
void CMapWnd::CreateBitmap()
{
    Ratio = devicePixelRatioF();
    Bitmap.Create(toDevice(ClientWidth), toDevice(ClientHeight));
}

// Derives cell size, origin and fonts from the client size. At 500 x 400 the cell is (400 - 20) /
// 9 = 42, the grid 378 wide, and the origin (61, 11). The origin is never negative, so the top
// left cell stays visible in a small window.
void CMapWnd::Layout()
{
    CellSize =
        std::max((std::min(ClientWidth, ClientHeight) - Margin) / GridCells, MinimumCellSize);
    OriginX = std::max((ClientWidth - GridCells * CellSize) / 2, 0);
    OriginY = std::max((ClientHeight - GridCells * CellSize) / 2, 0);
    Font = CreateFont(toDevice(3 * CellSize / 4), 700, DigitFace);
    // A third of the interior between the lines, in whole device pixels.
    NoteFont = CreateFont((toDevice(CellSize) - toDevice(2)) / 3, 700, DigitFace);
    // The large font is the one normally selected; DrawNotes switches to the small one and back.
    Bitmap.SelectFont(Font);
}

void CMapWnd::DrawFrame()
{
    Layout();
    fillRect(rectLTRB(0, 0, ClientWidth, ClientHeight), Options.BackGround);
    FrameShowsComplete = Map && Map->IsComplete();
    DrawnLooks.fill(CellLook{});
    if (Map) {
        const COLORREF line = Map->IsComplete() ? Options.CompFrame : Options.Frame;
        const int left = OriginX;
        const int top = OriginY;
        const int extent = GridCells * CellSize;
        for (int i = GridCells; i >= 0; --i) {
            const int offset = i * CellSize;
            fillRect(rectLTRB(left, top + offset, left + extent, top + offset + 1), line);
            fillRect(rectLTRB(left + offset, top, left + offset + 1, top + extent), line);
        }
        // Box borders: 3 pixels centred on the line, reaching one pixel past both ends so that
        // the corners close.
        for (int i = GridCells; i >= 0; i -= 3) {
            const int offset = i * CellSize;
            fillRect(rectLTRB(left - 1, top + offset - 1, left + extent + 2, top + offset + 2),
                     line);
            fillRect(rectLTRB(left + offset - 1, top - 1, left + offset + 2, top + extent + 2),
                     line);
        }
    }
    DrawLinkLayer();
    Bitmap.BlendLayer(LinkLayer, 0, 0, Bitmap.Width(), Bitmap.Height());
    update();
}

void CMapWnd::DrawLinkLayer()
{
    if (!Map || Marks.Links.empty()) {
        LinkLayer = QImage();
        return;
    }
    const auto place = [this](const CellDigit &candidate) {
        const int column = BoardGeometry::columnOf(candidate.Cell);
        const int row = BoardGeometry::rowOf(candidate.Cell);
        return QRectF(NotePlace(CellInterior(column, row), candidate.Digit));
    };
    LinkPen pen;
    pen.Color = Options.HintCandidate;
    pen.LabelText = Options.BackGround;
    pen.Width = std::max<qreal>(1, toDevice(CellSize) / 24.0);
    pen.LabelFont = NoteFont;
    LinkLayer = ::DrawLinkLayer(QSize(Bitmap.Width(), Bitmap.Height()), Marks.Links, place, pen);
}

// Painting followed by the announcement of what changed. Any column or row outside the grid, by
// custom -1, -1, means the whole board.
void CMapWnd::DrawCells(int column, int row)
{
    PaintCells(column, row);
    AnnounceChanges();
}

void CMapWnd::PaintCells(int column, int row)
{
    if (!Map)
        return;
    // A change that completed the board, or undid its completion, also recolours the grid.
    if ((Map->IsComplete() != 0) != FrameShowsComplete) {
        // The frame wipes all cells, so a request for a single one is widened to the whole board.
        DrawFrame();
        column = row = -1;
    }
    const bool oneCell = column >= 0 && column < GridCells && row >= 0 && row < GridCells;
    // At a dead end cells other than the edited one may carry the dead colour, so all of them are
    // compared.
    if (oneCell && !Map->IsDeadEnd()) {
        DrawCell(column, row);
        return;
    }
    for (int c = 0; c < GridCells; ++c) {
        for (int r = 0; r < GridCells; ++r)
            DrawCell(c, r);
    }
}

// Skips a cell whose look is unchanged, which makes the whole-board redraws after small changes
// cheap. DrawnLooks must match the bitmap at all times; a cell painted without recording its look
// could later be skipped wrongly.
void CMapWnd::DrawCell(int column, int row)
{
    const int cell = row * GridCells + column;
    const CellLook look = LookOf(cell);
    if (DrawnLooks[size_t(cell)] == look)
        return;
    DrawCellLook(column, row, look);
    DrawnLooks[size_t(cell)] = look;
}

CMapWnd::CellMarks CMapWnd::MarksOf(int cell) const
{
    const auto index = size_t(cell);
    const int digit = Map->GetNumber(cell);
    const bool dead = Map->IsDeadCell(cell) != 0;
    CellMarks marks;
    marks.Duplicate = digit > 0 && dead && Options.ShowDuplicate;
    marks.DeadEnd = digit == 0 && dead && Options.ShowDeadEnd;
    marks.Mistake = Marks.Mistakes[index];
    marks.HintCell = !marks.Mistake && Marks.Step[index];
    marks.HintUnit = !marks.Mistake && !marks.HintCell && Marks.Unit[index];
    marks.Emphasised =
        digit > 0 && digit == Emphasis && !marks.Duplicate && !marks.Mistake && !Marks.Step[index];
    return marks;
}

// The cursor first, then the contradictions, the emphasis, the check's and the hint's marks; a
// hint's units get a paler shade of its colour. A wrong entry keeps its mark under the cursor.
COLORREF CMapWnd::FillOf(const CellMarks &marks, bool cursorHere) const
{
    if (cursorHere && !marks.Mistake)
        return Options.CursorPos;
    if (marks.Duplicate || marks.DeadEnd)
        return Options.DuplicateNum;
    if (marks.Emphasised)
        return Options.EmphasizedNum;
    if (marks.Mistake)
        return Options.DuplicateNum;
    if (marks.HintCell)
        return Options.HintCell;
    if (marks.HintUnit)
        return MixColors(Options.HintCell, Options.BackGround);
    return Options.BackGround;
}

CMapWnd::CellLook CMapWnd::LookOf(int cell) const
{
    CellLook look;
    look.Drawn = true;
    const CellMarks marks = MarksOf(cell);
    const int digit = Map->GetNumber(cell);
    const bool given = Map->IsConst(cell) != 0;
    const bool cursorHere = CursorShown && Cursor == cell;
    look.Fill = FillOf(marks, cursorHere);
    look.CursorFrame = cursorHere && marks.Mistake;
    AddMarkShapes(marks, look);
    if (digit > 0) {
        look.Character = char16_t(u'0' + digit);
        if (Map->IsComplete())
            look.Text = given ? Options.CompConstNum : Options.CompNumber;
        else
            look.Text = given ? Options.ConstNumber : Options.Number;
    } else if (given) {
        // A "?" mark is always in the given colour.
        look.Character = u'?';
        look.Text = Options.ConstNumber;
    }
    // On the contradiction's fill a given can vanish (green on red): a ring keeps it readable.
    constexpr double ReadableContrast = 3.0;
    if (look.Character && look.Fill == Options.DuplicateNum &&
        ContrastRatio(look.Text, look.Fill) < ReadableContrast)
        look.Halo = MoreContrasting(look.Text, Options.BackGround, Options.Number);
    if (look.Character)
        return look;
    // A hint shows the candidates of cells the player keeps no notes in, and always those its
    // step uses or removes.
    const auto hinted = Marks.Candidates[size_t(cell)];
    look.Used = Marks.Used[size_t(cell)];
    look.Struck = Marks.Struck[size_t(cell)];
    look.Notes = hinted ? hinted : std::uint16_t(Map->GetNotes(cell));
    look.Notes |= look.Used | look.Struck;
    if (look.Notes) {
        look.NotesText = Options.NoteNumber;
        if (Emphasis > 0 && (look.Notes & (1 << (Emphasis - 1)))) {
            look.NotesEmphasis = Emphasis;
            look.NotesEmphasisFill = Options.EmphasizedNum;
        }
    }
    return look;
}

// A duplicate gets a thick frame, a dead end and a wrong entry a hatch, in the board's ink or
// ground, whichever stands out more on the fill.
void CMapWnd::AddMarkShapes(const CellMarks &marks, CellLook &look) const
{
    if (!Options.MarkShapes)
        return;
    look.ShapeFrame = marks.Duplicate;
    look.ShapeHatch = marks.DeadEnd || marks.Mistake;
    if (look.ShapeFrame || look.ShapeHatch)
        look.ShapeInk = MoreContrasting(look.Fill, Options.Number, Options.BackGround);
}

QRect CMapWnd::CellInterior(int column, int row) const
{
    const int c = CellSize;
    const int x0 = OriginX + column * c;
    const int y0 = OriginY + row * c;
    // A box side leaves room for the 3-pixel line.
    return rectLTRB(x0 + 1 + (column % 3 == 0 ? 1 : 0), y0 + 1 + (row % 3 == 0 ? 1 : 0),
                    x0 + c - (column % 3 == 2 ? 1 : 0), y0 + c - (row % 3 == 2 ? 1 : 0));
}

void CMapWnd::DrawCellLook(int column, int row, const CellLook &look)
{
    const int c = CellSize;
    const int x0 = OriginX + column * c;
    const int y0 = OriginY + row * c;
    const QRect textRect = rectLTRB(x0 + 1, y0 + 2, x0 + c, y0 + c + 1);
    const QRect interior = CellInterior(column, row);
    fillRect(interior, look.Fill);
    if (look.ShapeHatch) {
        const int spacing = std::max(4, CellSize / 5);
        const int width = std::max(1, CellSize / 24);
        Bitmap.HatchRect(toDevice(interior.left()), toDevice(interior.top()),
                         toDevice(interior.left() + interior.width()),
                         toDevice(interior.top() + interior.height()), toDevice(spacing),
                         toDevice(width), look.ShapeInk);
    }
    if (look.Character)
        drawCharacter(textRect, interior, QChar(look.Character), look.Text, look.Fill, look.Halo);
    else if (look.Notes)
        DrawNotes(interior, look);
    DrawMarkShapes(interior, look);
    if (!LinkLayer.isNull())
        Bitmap.BlendLayer(LinkLayer, toDevice(interior.left()), toDevice(interior.top()),
                          toDevice(interior.left() + interior.width()),
                          toDevice(interior.top() + interior.height()));
    update(interior);
}

// The frames go over the character's background, which would otherwise cut them.
void CMapWnd::DrawMarkShapes(const QRect &interior, const CellLook &look)
{
    const int width = std::max(2, CellSize / 11);
    QRect inside = interior;
    if (look.CursorFrame) {
        // A line in the board's ink or ground inside it parts the cursor from a mark's fill of
        // about the same lightness.
        frameRect(inside, width, Options.CursorPos);
        inside.adjust(width, width, -width, -width);
        frameRect(inside, 1, MoreContrasting(look.Fill, Options.Number, Options.BackGround));
        inside.adjust(1, 1, -1, -1);
    }
    if (look.ShapeFrame)
        frameRect(inside, width, look.ShapeInk);
}

// Digit d in the d-th place of a 3 x 3 layout, the places cut from the interior in whole device
// pixels so that the small digits stay sharp at every pixel ratio.
QRect CMapWnd::NotePlace(const QRect &interior, int digit) const
{
    const int left = toDevice(interior.left());
    const int top = toDevice(interior.top());
    const int width = toDevice(interior.left() + interior.width()) - left;
    const int height = toDevice(interior.top() + interior.height()) - top;
    const int column = (digit - 1) % 3;
    const int row = (digit - 1) / 3;
    return rectLTRB(left + column * width / 3, top + row * height / 3,
                    left + (column + 1) * width / 3, top + (row + 1) * height / 3);
}

void CMapWnd::DrawNotes(const QRect &interior, const CellLook &look)
{
    Bitmap.SelectFont(NoteFont);
    for (int digit = 1; digit <= 9; ++digit) {
        if (look.Notes & (1 << (digit - 1)))
            DrawNote(NotePlace(interior, digit), digit, look);
    }
    Bitmap.SelectFont(Font);
}

// A note the hint removes is struck out in a colour of its own; one it uses stands on a square
// of the hint's candidate colour; the emphasised digit on the emphasis colour.
void CMapWnd::DrawNote(const QRect &place, int digit, const CellLook &look)
{
    const int x0 = place.left();
    const int y0 = place.top();
    const int x1 = x0 + place.width();
    const int y1 = y0 + place.height();
    const auto bit = std::uint16_t(1u << (digit - 1));
    const bool struck = (look.Struck & bit) != 0;
    COLORREF text = look.NotesText;
    COLORREF back = look.Fill;
    if (struck) {
        text = Options.HintRemoved;
    } else if (look.Used & bit) {
        text = Options.BackGround;
        back = Options.HintCandidate;
        // A pixel of the cell's own colour between neighbouring squares.
        Bitmap.FillSolidRect(x0, y0, x1 - 1, y1 - 1, back);
    } else if (digit == look.NotesEmphasis) {
        back = look.NotesEmphasisFill;
        Bitmap.FillSolidRect(x0, y0, x1, y1, back);
    }
    const QFontMetrics metrics(NoteFont);
    const int textTop = y0 + std::max(0, (y1 - y0 - metrics.height()) / 2);
    Bitmap.DrawTextCentered(x0, textTop, x1, y1, QString(QChar(u'0' + digit)), text, back);
    if (!struck)
        return;
    // A slash from the foot of the digit to its top, a little wider than it: a stroke across
    // the middle would turn a 1 into a plus sign.
    const int thickness = std::max(1, int(std::lround(metrics.height() / 10.0)));
    const int baseline = textTop + metrics.ascent();
    const int half = metrics.horizontalAdvance(QChar(u'0' + digit)) / 2 + thickness;
    const int centre = (x0 + x1) / 2;
    Bitmap.DrawLine(std::max(x0, centre - half), std::min(y1 - 1, baseline),
                    std::min(x1 - 1, centre + half), std::max(y0, baseline - metrics.capHeight()),
                    thickness, text);
}

// Paints directly through DrawCell, so unlike DrawCells it announces nothing. A cell outside the
// board is ignored.
void CMapWnd::DrawNoteCell(int cell)
{
    if (Map && cell >= 0 && cell < CellCount)
        DrawCell(BoardGeometry::columnOf(cell), BoardGeometry::rowOf(cell));
}

// Works as a toggle: the digit already emphasised switches emphasis off, and 0 does so in any
// case.
void CMapWnd::SetEmphasis(int digit)
{
    Emphasis = Emphasis == digit ? 0 : digit;
    DrawCells(-1, -1);
}

void CMapWnd::UpdateEmphasis(CCmdUI &state, int digit)
{
    if (!Map) {
        state.Enable(false);
        return;
    }
    const bool placedNineTimes = (Map->GetCompletedNumbers() & (1 << (digit - 1))) != 0;
    if (Options.NoEmphasisDone && placedNineTimes) {
        state.Enable(false);
        if (Emphasis == digit)
            SetEmphasis(0);
    } else {
        state.Enable(true);
    }
    state.SetCheck(Emphasis == digit);
}

void CMapWnd::MoveCursor(int command)
{
    // The first key only brings the cursor back where it was last; it does not move it.
    if (!CursorShown) {
        ShowCursorAndRedraw();
        return;
    }
    const int row = BoardGeometry::rowOf(Cursor);
    // Up and down stop at the edges, while left and right run through the board in reading order:
    // right from cell 8 goes to 9, the start of the next row, and from 80 to 0.
    switch (command) {
    case Cmd::CursorUp:
        if (row > 0)
            Cursor -= GridCells;
        break;
    case Cmd::CursorDown:
        if (row < GridCells - 1)
            Cursor += GridCells;
        break;
    case Cmd::CursorLeft:
        Cursor = Cursor == 0 ? CellCount - 1 : Cursor - 1;
        break;
    case Cmd::CursorRight:
        Cursor = Cursor == CellCount - 1 ? 0 : Cursor + 1;
        break;
    default:
        break;
    }
    DrawCells(-1, -1);
}

void CMapWnd::UndoCommand()
{
    if (History.IsEmpty())
        return;
    History.UndoOne();
    ResetMarks();
    DrawFrame();
    DrawCells(-1, -1);
    OnUndone();
}

void CMapWnd::RedoCommand()
{
    if (!History.CanRedo())
        return;
    History.RedoOne();
    DrawFrame();
    DrawCells(-1, -1);
    // The same hook as after an undo, so a derived class learns of changes in both directions.
    OnUndone();
}

void CMapWnd::ShowCursorAndRedraw()
{
    CursorShown = 1;
    DrawCells(-1, -1);
}

void CMapWnd::HideCursorAndRedraw()
{
    CursorShown = 0;
    DrawCells(-1, -1);
}

void CMapWnd::PostToParent(int message)
{
    PostMessage(GetParentFrame(), message);
}

void CMapWnd::TrackContextPopup(ContextPopup popup, QPoint screenPos)
{
    static const CStringTable noStrings;
    CFrameWnd *frame = GetParentFrame();
    const std::unique_ptr<QMenu> menu =
        LoadMenu(MenuResource(Res::ContextMenus), frame ? frame->Strings() : noStrings);
    QMenu *shown = PopupAt(*menu, int(popup));
    if (!shown)
        return;
    // The full-width digits "１" to "９" in the Japanese face, so that they keep their width and
    // form whatever face the desktop's menus would borrow them from.
    if (popup == ContextPopup::SolvingDigits || popup == ContextPopup::EditingDigits) {
        QFont face = shown->font();
        face.setFamily(ResolveFontFace(DigitFace));
        shown->setFont(face);
    }
    if (frame) {
        // The frame hands the chosen command back to this window first. It may replace this
        // window, so nothing of it is touched afterwards.
        frame->TrackPopupMenu(*shown, screenPos);
        return;
    }
    UpdateMenuTree(*shown, *this);
    if (const int id = CModalHost::Current().TrackPopup(*shown, screenPos))
        ExecuteCommand(id);
}

// The digit ids must be consecutive: digit 5 is four past the first and tests bit 4. Erasing has a
// bit of its own.
void CMapWnd::EnableByMenuMask(CCmdUI &state) const
{
    const int id = state.ID();
    const std::uint32_t bit =
        id == Cmd::MenuErase ? MenuMaskErase : std::uint32_t(1) << (id - Cmd::MenuDigit1);
    state.Enable((MenuMask & bit) != 0);
}

QPoint CMapWnd::eventPoint(const QPointF &position)
{
    // Rounds down, not towards zero: -0.5 becomes -1 and stays outside, where a plain cast would
    // give 0.
    return QPoint(int(std::floor(position.x())), int(std::floor(position.y())));
}

bool CMapWnd::event(QEvent *event)
{
    // The second click of a double click on the pause panel lands on the board once the panel is
    // gone; it is not a move.
    if (event->type() == QEvent::MouseButtonDblClick && SinceResume.isValid() &&
        SinceResume.elapsed() < QApplication::doubleClickInterval()) {
        // Consumed before the base class can pass it on to mouseDoubleClickEvent, which the
        // editing window overrides. The timer is invalid until the first resume, so ordinary
        // double clicks get through.
        event->accept();
        return true;
    }
    return CWnd::event(event);
}

void CMapWnd::paintEvent(QPaintEvent *event)
{
    if (!qFuzzyCompare(Ratio, devicePixelRatioF())) {
        // Moved to a screen of another pixel density: the old picture would be scaled.
        CreateBitmap();
        DrawFrame();
        DrawCells(-1, -1);
    }
    QPainter painter(this);
    const QRect area = event->rect();
    if (Ratio == 1.0) {
        Bitmap.CopyTo(painter, area);
        return;
    }
    // Copies device pixel to device pixel.
    painter.scale(1.0 / Ratio, 1.0 / Ratio);
    // The painter's scale cancels the pixel ratio, so the area is given in device pixels; the + 1
    // turns QRect's inclusive right and bottom into exclusive edges.
    Bitmap.CopyTo(painter, rectLTRB(toDevice(area.left()), toDevice(area.top()),
                                    toDevice(area.right() + 1), toDevice(area.bottom() + 1)));
}

void CMapWnd::resizeEvent(QResizeEvent *event)
{
    CWnd::resizeEvent(event);
    // The panel must go on covering the digits when a paused window grows.
    if (PausePanel)
        PausePanel->setGeometry(rect());
    ClientWidth = width();
    ClientHeight = height();
    CreateBitmap();
    DrawFrame();
    DrawCells(-1, -1);
}

void CMapWnd::mousePressEvent(QMouseEvent *event)
{
    // A click moves the cursor only while it is shown, and one beside the grid hides it; it never
    // brings the cursor up.
    if (event->button() == Qt::LeftButton && CursorShown) {
        const int cell = HitTest(eventPoint(event->position()));
        if (cell >= 0)
            Cursor = cell;
        else
            CursorShown = 0;
        DrawCells(-1, -1);
    }
    event->accept();
}

QVariant CMapWnd::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Qt opens a context menu called by the keyboard at the centre of this rectangle, so returning
    // the cursor's cell makes the menu apply to that cell.
    if (query != Qt::ImCursorRectangle)
        return CWnd::inputMethodQuery(query);
    // Without the cursor the menu key opens the general menu, as a point outside the grid does.
    if (!CursorShown)
        return QRect(-1, -1, 1, 1);
    const int row = BoardGeometry::rowOf(Cursor);
    const int column = BoardGeometry::columnOf(Cursor);
    return QRect(OriginX + column * CellSize, OriginY + row * CellSize, CellSize, CellSize);
}

int CMapWnd::toDevice(int value) const
{
    // Rounds to the nearest pixel, halves upwards for positive values: 11 at ratio 1.5 is 16.5 and
    // becomes 17.
    return int(std::lround(value * Ratio));
}

// Converts the edges, not the size, so rectangles that share a logical edge meet without gap or
// overlap at any ratio.
void CMapWnd::fillRect(const QRect &rect, COLORREF color)
{
    Bitmap.FillSolidRect(toDevice(rect.left()), toDevice(rect.top()),
                         toDevice(rect.left() + rect.width()), toDevice(rect.top() + rect.height()),
                         color);
}

void CMapWnd::frameRect(const QRect &rect, int width, COLORREF color)
{
    Bitmap.FrameRect(toDevice(rect.left()), toDevice(rect.top()),
                     toDevice(rect.left() + rect.width()), toDevice(rect.top() + rect.height()),
                     toDevice(width), color);
}

void CMapWnd::drawCharacter(const QRect &textRect, const QRect &fillRect, QChar character,
                            COLORREF textColor, COLORREF backColor, std::optional<COLORREF> halo)
{
    // Clipped at the bottom of the cell's interior, so that small cells keep their grid lines.
    const int bottom =
        std::min(textRect.top() + textRect.height(), fillRect.top() + fillRect.height());
    Bitmap.DrawTextCentered(toDevice(textRect.left()), toDevice(textRect.top()),
                            toDevice(textRect.left() + textRect.width()), toDevice(bottom),
                            QString(character), textColor, backColor, halo);
}
