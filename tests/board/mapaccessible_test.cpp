// The board as a screen reader walks it through QAccessible: a table of 81 named cells, the
// keyboard cursor's cell focused, and every change announced.

#include "boardfixture.h"

#include "board/solvwnd.h"
#include "resources/commandids.h"
#include "settings/settings.h"
#include "toolkit/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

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

// A reader that kept hold of a cell learns nothing of it while the board is paused.
TEST_F(AccessibilityTest, PausedBoardsCellsSayNothingToAReaderThatHeldThem)
{
    Open<CSolvWnd>(Row1);
    QAccessibleInterface *cell = Table()->child(0);
    ASSERT_EQ(cell->text(QAccessible::Name), QStringLiteral("1行1列 固定数字 5"));
    m_heard.clear();
    Board().SetPaused(true);
    for (const QAccessible::Text t :
         {QAccessible::Name, QAccessible::Value, QAccessible::Description})
        EXPECT_TRUE(cell->text(t).isEmpty()) << t;
    EXPECT_TRUE(cell->state().invisible);
    EXPECT_TRUE(cell->rect().isEmpty());
    EXPECT_FALSE(Heard(QAccessible::TableModelChanged).empty()) << "readers drop the cells";
    Board().SetPaused(false);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("1行1列 固定数字 5"));
}

// --- What the marks say ---------------------------------------------------------------------

// The solution without the 5 of cell 0 and the two 3s that see it (cells 1 and 72), still a
// puzzle with one solution: the player's 3 in cell 0 is wrong without repeating a digit.
constexpr int WrongCell = 0;
std::string WrongEntry()
{
    std::string cells = SolutionWithPlayerCells({0, 1, 72}, true);
    cells[WrongCell] = 'c';
    return cells;
}

struct MarkCase
{
    const char *What;
    int Cell;
    const char *Name;
    const char *Description;
};

// A given 8 in row 1, the player's 8 below-left of it in the same box (as in the shipped 中級
// collection after Right, Right, Down, Left, 8); rows 3 and 4 leave cell 18 no digit.
const std::string Duplicates = ".8......."
                               "h........"
                               ".23456789"
                               "1........" +
                               std::string(45, '.');

TEST_F(AccessibilityTest, DuplicatesAndDeadEndsAreSaidWhereTheyAreShown)
{
    Open<CSolvWnd>(Duplicates);
    const MarkCase cases[] = {
        {"the player's duplicate", 9, "2行1列 8、重複", "同じ数字が第1ワクにもあります。"},
        {"the given it repeats", 1, "1行2列 固定数字 8、重複", "同じ数字が第1ワクにもあります。"},
        {"a dead end", 18, "3行1列 空き、行き詰まり", "入る数字がありません。"},
        {"a normal cell", 19, "3行2列 固定数字 2", ""},
        {"an empty cell", 40, "5行5列 空き", ""},
    };
    for (const MarkCase &c : cases) {
        QAccessibleInterface *cell = Table()->child(c.Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(c.Name)) << c.What;
        EXPECT_EQ(cell->text(QAccessible::Description), QString::fromUtf8(c.Description)) << c.What;
    }
    // What the player has switched off is not shown, and not said.
    theSettings.Flags &= ~(ShowDuplicate | ShowDeadEnd);
    ApplySettings();
    EXPECT_EQ(Table()->child(9)->text(QAccessible::Name), QStringLiteral("2行1列 8"));
    EXPECT_EQ(Table()->child(18)->text(QAccessible::Name), QStringLiteral("3行1列 空き"));
    EXPECT_TRUE(Table()->child(18)->text(QAccessible::Description).isEmpty());
}

TEST_F(AccessibilityTest, DuplicateNamesEveryUnitItRepeatsIn)
{
    // The 7 of cell 0 stands again in its row (cell 5) and in its column and box (cell 18).
    Open<CSolvWnd>("7....7..."
                   "........."
                   "7........" +
                   std::string(54, '.'));
    EXPECT_EQ(Table()->child(0)->text(QAccessible::Description),
              QStringLiteral("同じ数字が1行・1列・第1ワクにもあります。"));
    EXPECT_EQ(Table()->child(5)->text(QAccessible::Description),
              QStringLiteral("同じ数字が1行にもあります。"));
}

TEST_F(AccessibilityTest, TypingADuplicateIsAnnouncedForTheCellsThatShowIt)
{
    OpenFocused(".8......." + std::string(72, '.'));
    MoveCursorTo(9);
    m_heard.clear();
    Type("8");
    std::set<int> renamed;
    for (const Announcement &a : Heard(QAccessible::NameChanged))
        renamed.insert(a.Child);
    EXPECT_EQ(renamed, (std::set<int>{1, 9}));
    EXPECT_EQ(Heard(QAccessible::NameChanged).back().Name.endsWith(QStringLiteral("、重複")), true);
    std::set<int> described;
    for (const Announcement &a : Heard(QAccessible::DescriptionChanged))
        described.insert(a.Child);
    EXPECT_EQ(described, (std::set<int>{1, 9}));
}

TEST_F(AccessibilityTest, WrongEntriesAreSaidAfterTheCheckUntilTheNextMove)
{
    auto *board = OpenFocused(WrongEntry());
    board->MarkMistakes();
    QAccessibleInterface *wrong = Table()->child(WrongCell);
    EXPECT_EQ(wrong->text(QAccessible::Name), QStringLiteral("1行1列 3、間違い"));
    EXPECT_EQ(wrong->text(QAccessible::Description), QStringLiteral("答えと違う数字です。"));
    EXPECT_EQ(Table()->child(2)->text(QAccessible::Name), QStringLiteral("1行3列 固定数字 4"));
    EXPECT_TRUE(Table()->child(2)->text(QAccessible::Description).isEmpty());
    // What the check says is heard at once, as a change of the board's description.
    bool told = false;
    for (const Announcement &a : Heard(QAccessible::DescriptionChanged))
        told = told || a.Child < 0;
    EXPECT_TRUE(told);
    EXPECT_TRUE(Table()
                    ->text(QAccessible::Description)
                    .startsWith(QStringLiteral("間違った数字が 1 個あります。")));

    MoveCursorTo(WrongCell);
    Type("5");
    EXPECT_EQ(wrong->text(QAccessible::Name), QStringLiteral("1行1列 5"));
    EXPECT_FALSE(Table()->text(QAccessible::Description).contains(QStringLiteral("間違った")));
}

TEST_F(AccessibilityTest, HintCellsSayWhatTheHintSaysAndTheHintIsAnnounced)
{
    // Cell 0 is the only empty cell of column 1: the easiest step.
    auto *board = OpenFocused(SolutionWithPlayerCells({0, 1, 2, 10, 11}, true));
    const QString explanation = board->HintStep();
    ASSERT_EQ(
        explanation,
        QStringLiteral("【残りひとマス】第1列で空いているのはこのマスだけです。入るのは 5 です"));
    EXPECT_EQ(Table()->child(0)->text(QAccessible::Name),
              QStringLiteral("1行1列 空き、ヒントのマス"));
    EXPECT_EQ(Table()->child(0)->text(QAccessible::Description), explanation + u'。');
    EXPECT_EQ(Table()->child(9)->text(QAccessible::Name),
              QStringLiteral("2行1列 固定数字 6、ヒントの範囲"));
    EXPECT_EQ(Table()->child(40)->text(QAccessible::Name), QStringLiteral("5行5列 固定数字 5"));
    EXPECT_TRUE(Table()->child(40)->text(QAccessible::Description).isEmpty());

    std::vector<int> described;
    for (const Announcement &a : Heard(QAccessible::DescriptionChanged))
        described.push_back(a.Child);
    EXPECT_NE(std::find(described.begin(), described.end(), -1), described.end())
        << "the board's description, which holds the explanation";
    EXPECT_NE(std::find(described.begin(), described.end(), 0), described.end());
    EXPECT_TRUE(Table()->text(QAccessible::Description).startsWith(explanation));

    board->HintStep(); // carried out: the marks and their words go
    EXPECT_EQ(Table()->child(0)->text(QAccessible::Name), QStringLiteral("1行1列 5"));
    EXPECT_FALSE(Table()->text(QAccessible::Description).startsWith(explanation));
}

TEST_F(AccessibilityTest, CandidatesAHintShowsAndRemovesAreSaid)
{
    // No single anywhere by the rules alone: the first step removes candidates.
    auto *board = Open<CSolvWnd>(
        "000053920060001304030407081003740009000308000700015003856179432974030018321084090");
    const QString explanation = board->HintStep();
    ASSERT_FALSE(explanation.isEmpty());
    const CBoardMarks &marks = board->GetMarks();
    int struckCell = -1;
    for (int cell = 0; cell < 81 && struckCell < 0; ++cell) {
        if (marks.Struck[size_t(cell)] && marks.Candidates[size_t(cell)])
            struckCell = cell;
    }
    ASSERT_GE(struckCell, 0) << explanation.toStdString();
    const QString name = Table()->child(struckCell)->text(QAccessible::Name);
    EXPECT_TRUE(name.contains(QStringLiteral("空き、候補 "))) << name.toStdString();
    EXPECT_TRUE(Table()
                    ->child(struckCell)
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("ヒントで消える候補 ")));
}

TEST_F(AccessibilityTest, EmphasisAndACompletedBoardAreSaid)
{
    std::string cells = SolutionWithPlayerCells({0}, true);
    OpenFocused(cells);
    Run(Cmd::Emphasis1 + 4); // 5
    EXPECT_EQ(Table()->child(40)->text(QAccessible::Name),
              QStringLiteral("5行5列 固定数字 5、強調"));
    EXPECT_EQ(Table()->child(41)->text(QAccessible::Name), QStringLiteral("5行6列 固定数字 3"));
    EXPECT_FALSE(Table()->text(QAccessible::Description).contains(QStringLiteral("完成")));

    MoveCursorTo(0);
    m_heard.clear();
    Type("5");
    ASSERT_TRUE(Map().IsComplete());
    for (const int cell : {0, 40, 80})
        EXPECT_EQ(Table()->child(cell)->text(QAccessible::Description),
                  QStringLiteral("この面は完成しています。"))
            << cell;
    EXPECT_TRUE(Table()
                    ->text(QAccessible::Description)
                    .startsWith(QStringLiteral("この面は完成しています。")));
    bool told = false;
    for (const Announcement &a : Heard(QAccessible::DescriptionChanged))
        told = told || a.Child < 0;
    EXPECT_TRUE(told) << "the completion is heard";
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
