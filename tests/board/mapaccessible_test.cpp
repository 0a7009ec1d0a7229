// The board as a screen reader walks it through QAccessible: a table of 81 named cells, the
// keyboard cursor's cell focused, and every change announced.

#include "boardfixture.h"

#include "board/solvwnd.h"
#include "toolkit/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Announcement
{
    QAccessible::Event Type;
    int Child;
    QString Name; // the child's name when it was announced
};

class AccessibilityTest : public BoardTest
{
protected:
    AccessibilityTest()
    {
        SetAccessibilityObserver([this](QAccessibleEvent &event) {
            // With a child set, the event's interface is the child's.
            QAccessibleInterface *target = event.accessibleInterface();
            m_heard.push_back(
                {event.type(), event.child(),
                 target && event.child() >= 0 ? target->text(QAccessible::Name) : QString()});
        });
    }
    ~AccessibilityTest() override { SetAccessibilityObserver({}); }

    CSolvWnd *OpenFocused(const std::string &cells)
    {
        CSolvWnd *board = Open<CSolvWnd>(cells);
        QWidget *top = board->window();
        QApplication::setActiveWindow(top);
        board->setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(top));
        m_heard.clear();
        return board;
    }
    QAccessibleInterface *Table() { return QAccessible::queryAccessibleInterface(&Board()); }
    std::vector<Announcement> Heard(QAccessible::Event type) const
    {
        std::vector<Announcement> heard;
        for (const Announcement &a : m_heard) {
            if (a.Type == type)
                heard.push_back(a);
        }
        return heard;
    }

    std::vector<Announcement> m_heard;
};

// Row 1: a given 5, the player's 3, a "?" mark, then empty cells; one of them gets notes.
const std::string Row1 = "5c?......" + std::string(72, '.');

struct CellCase
{
    int Cell;
    const char *Name;
    bool ReadOnly;
};

const CellCase CellCases[] = {
    {0, "1行1列 固定数字 5", true},        {1, "1行2列 3", false},
    {2, "1行3列 ？マーク", false},         {3, "1行4列 空き", false},
    {4, "1行5列 空き、メモ 1 4 9", false}, {80, "9行9列 空き", false},
};

TEST_F(AccessibilityTest, BoardIsATableOf81CellsNamedByRowColumnAndContent)
{
    Open<CSolvWnd>(Row1);
    Map().SetNotes(4, (1 << 0) | (1 << 3) | (1 << 8));
    QAccessibleInterface *table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("ナンバープレースの盤"));
    ASSERT_EQ(table->childCount(), 81);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 9);
    EXPECT_EQ(table->tableInterface()->columnCount(), 9);
    EXPECT_EQ(table->tableInterface()->rowDescription(2), QStringLiteral("3行"));

    for (const CellCase &c : CellCases) {
        QAccessibleInterface *cell = table->child(c.Cell);
        ASSERT_NE(cell, nullptr) << c.Cell;
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(c.Name));
        EXPECT_EQ(bool(cell->state().readOnly), c.ReadOnly) << c.Name;
        EXPECT_EQ(cell->parent(), table);
        EXPECT_EQ(table->indexOfChild(cell), c.Cell);
        ASSERT_NE(cell->tableCellInterface(), nullptr);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.Cell / 9);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c.Cell % 9);
        EXPECT_EQ(table->tableInterface()->cellAt(c.Cell / 9, c.Cell % 9), cell);
        EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        EXPECT_EQ(cell->rect().size(), QSize(Board().GetCellSize(), Board().GetCellSize()));
    }
}

TEST_F(AccessibilityTest, WalkFromTheTopWindowFindsTheBoard)
{
    Open<CSolvWnd>(Row1);
    std::vector<QAccessibleInterface *> tables;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (node->role() == QAccessible::Table)
            tables.push_back(node);
        for (int i = 0; i < node->childCount(); ++i) {
            if (QAccessibleInterface *child = node->child(i))
                walk(child);
        }
    };
    walk(QAccessible::queryAccessibleInterface(Board().window()));
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->object(), &Board());
}

TEST_F(AccessibilityTest, KeyboardCursorCellIsTheFocusedCell)
{
    OpenFocused(Row1);
    QAccessibleInterface *table = Table();
    EXPECT_EQ(table->focusChild(), nullptr) << "no cursor shown yet";

    Press(Qt::Key_Right); // shows the cursor on cell 0
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    ASSERT_EQ(Board().GetCursor(), 10);
    QAccessibleInterface *focused = table->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(table->indexOfChild(focused), 10);
    EXPECT_TRUE(focused->state().focused);
    EXPECT_TRUE(focused->state().selected);
    EXPECT_FALSE(table->child(1)->state().focused);
    EXPECT_EQ(table->tableInterface()->selectedCells(), QList<QAccessibleInterface *>{focused});

    std::vector<int> focusTrail;
    for (const Announcement &a : Heard(QAccessible::Focus))
        focusTrail.push_back(a.Child);
    EXPECT_EQ(focusTrail, (std::vector<int>{0, 1, 10}));
    EXPECT_EQ(Heard(QAccessible::Focus).back().Name, QStringLiteral("2行2列 空き"));

    Click(QPoint(5, 5)); // outside the grid: the cursor hides
    EXPECT_EQ(table->focusChild(), nullptr);
}

TEST_F(AccessibilityTest, DigitsPutAndUndoneAreAnnouncedForTheirCellOnly)
{
    OpenFocused(Row1);
    MoveCursorTo(3);
    m_heard.clear();
    Type("7");
    ASSERT_EQ(Map().GetNumber(3), 7);
    std::vector<Announcement> changed = Heard(QAccessible::NameChanged);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].Child, 3);
    EXPECT_EQ(changed[0].Name, QStringLiteral("1行4列 7"));

    m_heard.clear();
    Press(Qt::Key_Z, Qt::ControlModifier);
    changed = Heard(QAccessible::NameChanged);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].Name, QStringLiteral("1行4列 空き"));
}

TEST_F(AccessibilityTest, PausedBoardShowsNoCells)
{
    Open<CSolvWnd>(Row1);
    Board().SetPaused(true);
    EXPECT_EQ(Table()->childCount(), 0);
    Board().SetPaused(false);
    EXPECT_EQ(Table()->childCount(), 81);
}

TEST_F(AccessibilityTest, AnotherBoardResetsTheTableAndNoBoardEmptiesIt)
{
    Open<CSolvWnd>(Row1);
    Board().SetMap(nullptr);
    EXPECT_EQ(Table()->childCount(), 0);
    EXPECT_EQ(Table()->tableInterface()->cellAt(0, 0), nullptr);
    EXPECT_FALSE(Heard(QAccessible::TableModelChanged).empty());
    EXPECT_TRUE(Heard(QAccessible::NameChanged).empty());
}

} // namespace
