#include "board/mapaccessible.h"

#include "board/mapwnd.h"
#include "model/boardgeometry.h"
#include "model/kelromap.h"
#include "resources/resourceids.h"
#include "resources/stringresources.h"
#include "toolkit/stringtable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <array>
#include <utility>

namespace {

constexpr int Size = BoardGeometry::Size;

const CStringTable &texts()
{
    static const CStringTable table(StringResources());
    return table;
}

QString digitsOf(std::int32_t mask)
{
    QStringList digits;
    for (int digit = 1; digit <= Size; ++digit) {
        if (mask & (1 << (digit - 1)))
            digits << QString::number(digit);
    }
    return digits.join(u' ');
}

QString withMark(const QString &name, int mark)
{
    return texts().Get(Res::AccessibleNameMark).arg(name, texts().Get(mark));
}

QString contentOf(const CMapWnd &board, int cell)
{
    const CKelroMap &map = *board.GetMap();
    const int digit = map.GetNumber(cell);
    const bool given = map.IsConst(cell) != 0;
    if (digit > 0)
        return given ? texts().Get(Res::AccessibleGiven).arg(digit) : QString::number(digit);
    if (given)
        return texts().Get(Res::AccessibleQuestion);
    const QString empty = texts().Get(Res::AccessibleEmpty);
    if (const std::int32_t notes = map.GetNotes(cell))
        return texts().Get(Res::AccessibleNotes).arg(empty, digitsOf(notes));
    // A hint shows the candidates of a cell the player keeps no notes in.
    if (const std::int32_t shown = board.GetMarks().Candidates[size_t(cell)])
        return texts()
            .Get(Res::AccessibleNameMark)
            .arg(empty, texts().Get(Res::AccessibleCandidates).arg(digitsOf(shown)));
    return empty;
}

QString unitName(int unit)
{
    if (unit < Size)
        return texts().Get(Res::AccessibleRow).arg(unit + 1);
    if (unit < 2 * Size)
        return texts().Get(Res::AccessibleColumn).arg(unit - Size + 1);
    return texts().Get(Res::AccessibleBox).arg(unit - 2 * Size + 1);
}

QString unitList(std::uint32_t units)
{
    QString list;
    for (int unit = 0; unit < BoardGeometry::UnitCount; ++unit) {
        if (!(units & (std::uint32_t{1} << unit)))
            continue;
        list = list.isEmpty() ? unitName(unit)
                              : texts().Get(Res::AccessibleUnitList).arg(list, unitName(unit));
    }
    return list;
}

QString sentence(const QString &text)
{
    return text.isEmpty() ? QString() : texts().Get(Res::AccessibleSentence).arg(text);
}

bool isPaused(const CMapWnd &board)
{
    return !board.GetMap() || board.IsPaused();
}

class CMapAccessible;

// One cell: owned by Qt's registry of interfaces, removed with its table.
class CMapCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    CMapCellAccessible(CMapWnd *board, int cell)
        : Board(board)
        , CellIndex(cell)
    {}

    bool isValid() const override { return !Board.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return Board ? Board->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return table(); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    // A paused board hides its cells also from a reader that kept hold of one.
    QString text(QAccessible::Text t) const override
    {
        if (!Board || isPaused(*Board))
            return {};
        if (t == QAccessible::Name)
            return CellAccessibleName(*Board, CellIndex);
        if (t == QAccessible::Description)
            return CellAccessibleDescription(*Board, CellIndex);
        if (t == QAccessible::Value)
            return contentOf(*Board, CellIndex);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!Board || isPaused(*Board))
            return {};
        const int size = Board->GetCellSize();
        const QPoint origin = Board->GetOrigin() + QPoint(columnIndex() * size, rowIndex() * size);
        return QRect(Board->mapToGlobal(origin), QSize(size, size));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!Board)
            return state;
        if (isPaused(*Board)) {
            state.invisible = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        const bool cursorHere = Board->IsCursorShown() && Board->GetCursor() == CellIndex;
        state.selected = cursorHere;
        state.focused = cursorHere && Board->hasFocus();
        const CKelroMap *map = Board->GetMap();
        state.readOnly = map && map->IsConst(CellIndex) && map->GetNumber(CellIndex) > 0;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface *>(this)
                   : nullptr;
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return BoardGeometry::columnOf(CellIndex); }
    int rowIndex() const override { return BoardGeometry::rowOf(CellIndex); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override
    {
        return Board ? QAccessible::queryAccessibleInterface(Board.data()) : nullptr;
    }

private:
    QPointer<CMapWnd> Board;
    int CellIndex;
};

class CMapAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit CMapAccessible(CMapWnd *board)
        : QAccessibleWidget(board, QAccessible::Table, texts().Get(Res::AccessibleBoard))
    {}
    ~CMapAccessible() override
    {
        for (const QAccessible::Id id : CellIds) {
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    CMapWnd *board() const { return static_cast<CMapWnd *>(widget()); }

    // A paused board hides its digits from every reader alike.
    int childCount() const override
    {
        return board()->GetMap() && !board()->IsPaused() ? CellCount : 0;
    }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        QAccessible::Id &id = CellIds[size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new CMapCellAccessible(board(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QAccessibleTableCellInterface *cell =
            child ? const_cast<QAccessibleInterface *>(child)->tableCellInterface() : nullptr;
        if (!cell || cell->table() != this)
            return -1;
        return cell->rowIndex() * Size + cell->columnIndex();
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const int cell = board()->HitTest(board()->mapFromGlobal(QPoint(x, y)));
        return cell >= 0 ? child(cell) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        return board()->IsCursorShown() ? child(board()->GetCursor()) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return BoardAccessibleDescription(*board());
        if (t == QAccessible::Help)
            return texts().Get(Res::AccessibleBoardHelp);
        return QAccessibleWidget::text(t);
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || row >= Size || column < 0 || column >= Size)
            return nullptr;
        return child(row * Size + column);
    }
    int selectedCellCount() const override { return focusChild() ? 1 : 0; }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QAccessibleInterface *cursor = focusChild();
        return cursor ? QList<QAccessibleInterface *>{cursor} : QList<QAccessibleInterface *>{};
    }
    QString columnDescription(int column) const override
    {
        return texts().Get(Res::AccessibleColumn).arg(column + 1);
    }
    QString rowDescription(int row) const override
    {
        return texts().Get(Res::AccessibleRow).arg(row + 1);
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return childCount() ? Size : 0; }
    int rowCount() const override { return childCount() ? Size : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The cursor is moved by the keyboard, not by selecting rows or columns.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    mutable std::array<QAccessible::Id, CellCount> CellIds{};
};

QAccessibleInterface *mapAccessibleFactory(const QString &, QObject *object)
{
    if (auto *board = qobject_cast<CMapWnd *>(object))
        return new CMapAccessible(board);
    return nullptr;
}

} // namespace

QString CellAccessibleName(const CMapWnd &board, int cell)
{
    if (isPaused(board))
        return {};
    QString name = texts()
                       .Get(Res::AccessibleCell)
                       .arg(BoardGeometry::rowOf(cell) + 1)
                       .arg(BoardGeometry::columnOf(cell) + 1)
                       .arg(contentOf(board, cell));
    const CMapWnd::CellMarks marks = board.MarksOf(cell);
    const std::pair<bool, int> words[] = {
        {marks.Duplicate, Res::AccessibleDuplicate}, {marks.DeadEnd, Res::AccessibleDeadEnd},
        {marks.Mistake, Res::AccessibleMistake},     {marks.Emphasised, Res::AccessibleEmphasis},
        {marks.HintCell, Res::AccessibleHintCell},   {marks.HintUnit, Res::AccessibleHintUnit},
    };
    for (const auto &[shown, word] : words) {
        if (shown)
            name = withMark(name, word);
    }
    return name;
}

QString CellAccessibleDescription(const CMapWnd &board, int cell)
{
    if (isPaused(board))
        return {};
    const CKelroMap &map = *board.GetMap();
    const CBoardMarks &shown = board.GetMarks();
    const CMapWnd::CellMarks marks = board.MarksOf(cell);
    QString text;
    if (marks.Duplicate)
        text += sentence(
            texts().Get(Res::AccessibleDuplicateWhere).arg(unitList(map.GetDuplicateUnits(cell))));
    if (marks.DeadEnd)
        text += sentence(texts().Get(Res::AccessibleDeadEndWhy));
    if (marks.Mistake)
        text += sentence(texts().Get(Res::AccessibleMistakeWhy));
    if (marks.HintCell)
        text += sentence(shown.Explanation);
    if (const std::uint16_t struck = shown.Struck[size_t(cell)])
        text += sentence(texts().Get(Res::AccessibleStruck).arg(digitsOf(struck)));
    if (map.IsComplete())
        text += sentence(texts().Get(Res::AccessibleComplete));
    return text;
}

QString BoardAccessibleDescription(const CMapWnd &board)
{
    QString text;
    if (!isPaused(board)) {
        text += sentence(board.GetMarks().Explanation);
        if (board.GetMap()->IsComplete())
            text += sentence(texts().Get(Res::AccessibleComplete));
    }
    return text + texts().Get(Res::AccessibleBoardHelp);
}

void InstallMapAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(mapAccessibleFactory);
        return true;
    }();
    (void)installed;
}
