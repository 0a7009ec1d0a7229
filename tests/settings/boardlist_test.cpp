#include "dialogtestutil.h"

#include "resources/boardmessages.h"
#include "settings/dialogids.h"
#include "settings/listdlg.h"
#include "settings/listeditdlg.h"
#include "settings/settings.h"
#include "toolkit/cp932.h"
#include "toolkit/modalscript.h"
#include "toolkit/reportlist.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

constexpr int GivenCell = 0;
constexpr int AnswerCell = 1;

CReportList &listOf(CDialog &dialog)
{
    auto *list = FindControl<CReportList>(&dialog, Idc::BoardList);
    EXPECT_NE(list, nullptr);
    return *list;
}

// A point of the row inside the given column.
QPoint rowPoint(CReportList &list, int row, int column = 0)
{
    const QRect rect = list.GetItemRect(row);
    return QPoint(list.header()->sectionViewportPosition(column) + 20, rect.center().y());
}

void clickRow(CDialog &dialog, int row, int column = 0)
{
    CReportList &list = listOf(dialog);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowPoint(list, row, column));
}

// Press, release, and the second press that the window system reports as a double click.
void doubleClickRow(CDialog &dialog, int row)
{
    CReportList &list = listOf(dialog);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowPoint(list, row));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rowPoint(list, row));
}

void click(CDialog &dialog, int id)
{
    auto *button = FindControl<QPushButton>(&dialog, id);
    ASSERT_NE(button, nullptr) << "button " << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

// The comments shown in the first column, top to bottom, joined by "|".
std::string rowsOf(CDialog &dialog)
{
    CReportList &list = listOf(dialog);
    std::string rows;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (row > 0)
            rows += '|';
        rows += toCp932(list.GetItemText(row, 0));
    }
    return rows;
}

QStringList rowTexts(CDialog &dialog, int row)
{
    CReportList &list = listOf(dialog);
    QStringList texts;
    for (int column = 0; column < 4; ++column)
        texts << list.GetItemText(row, column);
    return texts;
}

// Five boards A to E: A with a timed record, B without a comment or record (its date and time
// still hold values), C with an untimed record, D and E plain. Each board has a given and an
// answer. C is current, as the shell's current entry.
class BoardLists : public ::testing::Test
{
protected:
    BoardLists()
    {
        appendEntry(arc, "A", "Hanako", SampleDate, 729);
        appendEntry(arc, "", "", SampleDate, 100);
        current = appendEntry(arc, "C", "Taro", SampleDate, CKelroInfo::NoTime);
        appendEntry(arc, "D");
        appendEntry(arc, "E");
        for (CKelro *entry = arc.GetFirst(); entry; entry = entry->GetNext()) {
            entry->GetMap()->SetNumber(GivenCell, 5);
            entry->GetMap()->SetConst(GivenCell, 1);
            entry->GetMap()->SetNumber(AnswerCell, 3);
            entry->GetMap()->Recalc();
        }
        arc.SetCurrent(current);
        savedFlags = theSettings.Flags;
    }
    ~BoardLists() override { theSettings.Flags = savedFlags; }

    // Runs the dialog with the script in the user's place.
    template<class Dialog>
    int run(Dialog &dialog, std::function<void(CDialog &)> user, int button = IDOK)
    {
        dialog.m_pArc = &arc;
        dialog.m_pEntry = current;
        script.AnswerDialog([user, button](CDialog &d) {
            user(d);
            return d.IsEnded() ? 0 : button;
        });
        return dialog.DoModal();
    }

    const ScopedTimeZone zone{"UTC0"};
    CModalScript script;
    MessageSink mainWindow;
    CKelroArc arc;
    CKelro *current = nullptr;
    std::uint32_t savedFlags = 0;
};

TEST_F(BoardLists, FourColumnsOfEveryBoardWithTheCurrentOneSelected)
{
    CListDlg dialog(&mainWindow);
    EXPECT_EQ(dialog.windowTitle(), "問題の一覧");
    run(dialog, [this](CDialog &d) {
        CReportList &list = listOf(d);
        const QStringList headers{"コメント", "解いた人", "解いた日", "所要時間"};
        const int widths[] = {192, 72, 72, 64};
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(list.GetColumnHeader(column), headers[column]);
            EXPECT_GE(list.columnWidth(column), widths[column]) << "at least the original width";
            EXPECT_LE(list.fontMetrics().horizontalAdvance(list.GetItemText(0, column)),
                      list.columnWidth(column) - 8)
                << "the texts fit in this desktop's font";
        }
        EXPECT_EQ(list.columnWidth(0), 192);
        EXPECT_FALSE(list.header()->sectionsClickable());
        EXPECT_EQ(rowTexts(d, 0), QStringList({"A", "Hanako", "1997/12/30", "00:12:09"}));
        EXPECT_EQ(rowTexts(d, 1), QStringList({"<no comment>", "", "", ""}));
        EXPECT_EQ(rowTexts(d, 2), QStringList({"C", "Taro", "1997/12/30", "???"}));
        EXPECT_EQ(list.GetItemCount(), 5);
        EXPECT_EQ(list.GetSelectedItem(), 2);
        EXPECT_EQ(list.GetFocusedItem(), 2);
        EXPECT_EQ(d.focusWidget(), &list);
        EXPECT_EQ(arc.GetCurrent(), current) << "the walk puts the current entry back";
        EXPECT_EQ(FindControl<QPushButton>(&d, Idc::SolveThis)->text(), "この面を解く");
        EXPECT_EQ(FindControl<QPushButton>(&d, IDOK)->text(), "閉じる");
    });
    EXPECT_EQ(dialog.m_pEntry, current);
}

// A list longer than its window shows whole rows only: what is left below the last is blank.
TEST_F(BoardLists, LongListCutsNoRowInHalfAtItsOpeningSize)
{
    for (int i = 0; i < 30; ++i)
        appendEntry(arc, "more");
    const auto check = [](CDialog &d) {
        QApplication::processEvents();
        CReportList &list = listOf(d);
        const int rowHeight = list.sizeHintForRow(0);
        ASSERT_GT(rowHeight, 0);
        const int shown = list.viewport()->height();
        EXPECT_EQ(shown % rowHeight, 0) << shown << " pixels of rows " << rowHeight << " high";
        const QModelIndex bottom = list.indexAt(QPoint(4, shown - 1));
        ASSERT_TRUE(bottom.isValid());
        EXPECT_LE(list.visualRect(bottom).bottom(), shown - 1) << "the bottom row is whole";
        EXPECT_GE(shown / rowHeight, 8) << "a list as long as before";
    };
    CListDlg solving(&mainWindow);
    run(solving, check);
    CListEditDlg editing(&mainWindow);
    run(editing, check);
}

TEST_F(BoardLists, SolvingListHandsBackTheChosenBoard)
{
    CListDlg solve(&mainWindow);
    run(solve, [](CDialog &d) {
        clickRow(d, 3);
        click(d, Idc::SolveThis);
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(solve.m_pEntry->GetInfo()->Comment, "D");

    CListDlg doubleClick(&mainWindow);
    EXPECT_EQ(run(doubleClick, [](CDialog &d) { doubleClickRow(d, 4); }), IDOK);
    EXPECT_EQ(doubleClick.m_pEntry->GetInfo()->Comment, "E");

    for (const int button : {IDOK, IDCANCEL}) {
        CListDlg closed(&mainWindow);
        run(
            closed, [](CDialog &d) { clickRow(d, 0); }, button);
        EXPECT_EQ(closed.m_pEntry, current) << "closing keeps the board of the caller";
    }
    EXPECT_EQ(commentsOf(arc), "A||C|D|E");
    EXPECT_TRUE(mainWindow.Take().empty()) << "the solving list changes nothing";
}

struct OrganiserCase
{
    int Button;
    int Row;
    const char *Order;
    int Selected;
};

const OrganiserCase OrganiserCases[] = {
    {Idc::MoveTop, 3, "D|A||C|E", 0},    {Idc::MoveTop, 0, "A||C|D|E", 0},
    {Idc::MoveBottom, 1, "A|C|D|E|", 4}, {Idc::MoveBottom, 4, "A||C|D|E", 4},
    {Idc::MoveUp, 2, "A|C||D|E", 1},     {Idc::MoveUp, 0, "A||C|D|E", 0},
    {Idc::MoveDown, 1, "A|C||D|E", 2},   {Idc::MoveDown, 4, "A||C|D|E", 4},
};

TEST_F(BoardLists, OrganiserButtonsMoveTheBoardAndItsRow)
{
    for (const OrganiserCase &c : OrganiserCases) {
        CKelroArc fresh;
        for (CKelro *entry = arc.GetFirst(); entry; entry = entry->GetNext())
            appendEntry(fresh, entry->GetInfo()->Comment);
        CKelro *freshCurrent = fresh.Move(MoveNumber, 3);
        CListEditDlg dialog(&mainWindow);
        dialog.m_pArc = &fresh;
        dialog.m_pEntry = freshCurrent;
        std::string shown;
        int selected = -1;
        script.AnswerDialog([&](CDialog &d) {
            clickRow(d, c.Row);
            click(d, c.Button);
            shown = rowsOf(d);
            selected = listOf(d).GetSelectedItem();
            EXPECT_EQ(listOf(d).GetFocusedItem(), selected);
            EXPECT_FALSE(d.IsEnded());
            return IDOK;
        });
        dialog.DoModal();
        const std::string where =
            "button " + std::to_string(c.Button) + " row " + std::to_string(c.Row);
        std::string expectedRows = c.Order;
        for (std::size_t at = 0; (at = expectedRows.find("||", at)) != std::string::npos;)
            expectedRows.replace(at, 2, "|<no comment>|");
        if (expectedRows.back() == '|')
            expectedRows += "<no comment>";
        EXPECT_EQ(commentsOf(fresh), c.Order) << where;
        EXPECT_EQ(shown, expectedRows) << where;
        EXPECT_EQ(selected, c.Selected) << where;
        EXPECT_EQ(fresh.GetCurrent(), freshCurrent) << where;
        EXPECT_EQ(dialog.m_pEntry, freshCurrent)
            << where << ": closing hands back the board of open";
        EXPECT_EQ(mainWindow.Take(), std::vector<int>{WM_BOARD_CHANGE}) << where;
    }
}

TEST_F(BoardLists, DeleteAsksFirstAndAnswerNoChangesNothing)
{
    theSettings.Flags |= ConfirmDelete;
    script.AnswerMessageBox(IDNO);
    CListEditDlg dialog(&mainWindow);
    run(dialog, [](CDialog &d) {
        clickRow(d, 0);
        click(d, Idc::DeleteBoard);
    });
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    const CMessageBoxRequest &question = script.MessageBoxes()[0];
    EXPECT_EQ(question.Text, "この面を削除しますか？");
    EXPECT_EQ(question.Caption, "ケルロ");
    EXPECT_EQ(question.Icon, MsgIcon::Question);
    EXPECT_EQ(question.Buttons, MsgButtons::YesNo);
    EXPECT_EQ(commentsOf(arc), "A||C|D|E");
    EXPECT_TRUE(mainWindow.Take().empty()) << "a refused deletion posts nothing";
}

struct DeleteCase
{
    int Row;
    const char *Order;
    int Selected;
    const char *HandedBack; // comment of m_pEntry afterwards
};

// C (row 2) is the board of open: deleting it hands back the board that took its place.
const DeleteCase DeleteCases[] = {
    {2, "A||D|E", 2, "D"},
    {0, "|C|D|E", 0, "C"},
    {4, "A||C|D", 3, "C"},
};

TEST_F(BoardLists, DeleteRemovesTheBoardAndHandsBackTheRightOne)
{
    theSettings.Flags &= ~ConfirmDelete;
    for (const DeleteCase &c : DeleteCases) {
        CKelroArc fresh;
        for (CKelro *entry = arc.GetFirst(); entry; entry = entry->GetNext())
            appendEntry(fresh, entry->GetInfo()->Comment);
        CKelro *freshCurrent = fresh.Move(MoveNumber, 3);
        CListEditDlg dialog(&mainWindow);
        dialog.m_pArc = &fresh;
        dialog.m_pEntry = freshCurrent;
        int selected = -1;
        script.AnswerDialog([&](CDialog &d) {
            clickRow(d, c.Row);
            click(d, Idc::DeleteBoard);
            selected = listOf(d).GetSelectedItem();
            EXPECT_EQ(listOf(d).GetItemCount(), 4);
            return IDOK;
        });
        dialog.DoModal();
        EXPECT_EQ(commentsOf(fresh), c.Order) << "row " << c.Row;
        EXPECT_EQ(selected, c.Selected) << "row " << c.Row;
        ASSERT_NE(dialog.m_pEntry, nullptr);
        EXPECT_EQ(dialog.m_pEntry->GetInfo()->Comment, c.HandedBack) << "row " << c.Row;
        EXPECT_EQ(fresh.GetCurrent(), dialog.m_pEntry) << "row " << c.Row;
        EXPECT_EQ(mainWindow.Take(), std::vector<int>{WM_BOARD_CHANGE});
    }
    EXPECT_TRUE(script.MessageBoxes().empty()) << "no question without ConfirmDelete";
}

TEST_F(BoardLists, DeletingEveryBoardLeavesNoBoardToShow)
{
    theSettings.Flags |= ConfirmDelete;
    for (int i = 0; i < 6; ++i)
        script.AnswerMessageBox(IDYES);
    CListEditDlg dialog(&mainWindow);
    run(dialog, [](CDialog &d) {
        for (int i = 0; i < 6; ++i) // the last press finds no row
            click(d, Idc::DeleteBoard);
        EXPECT_EQ(listOf(d).GetItemCount(), 0);
        for (const int id :
             {Idc::MoveTop, Idc::MoveBottom, Idc::MoveUp, Idc::MoveDown, Idc::ClearRecords})
            click(d, id);
    });
    EXPECT_EQ(arc.GetCount(), 0);
    EXPECT_EQ(dialog.m_pEntry, nullptr);
    EXPECT_EQ(mainWindow.Take(), std::vector<int>(11, WM_BOARD_CHANGE));
}

TEST_F(BoardLists, ClearingRecordsErasesEveryRecordAndAnswerButNoComment)
{
    CListEditDlg dialog(&mainWindow);
    run(dialog, [](CDialog &d) {
        click(d, Idc::ClearRecords);
        EXPECT_EQ(rowTexts(d, 0), QStringList({"A", "", "", ""}));
        EXPECT_EQ(rowTexts(d, 2), QStringList({"C", "", "", ""}));
    });
    for (CKelro *entry = arc.GetFirst(); entry; entry = entry->GetNext()) {
        const CKelroInfo &info = *entry->GetInfo();
        EXPECT_EQ(info.Solver, "");
        EXPECT_EQ(info.SolvedDate, 0u);
        EXPECT_EQ(info.SolvingTime, CKelroInfo::NoTime);
        EXPECT_EQ(entry->GetMap()->GetNumber(AnswerCell), 0);
        EXPECT_EQ(entry->GetMap()->GetNumber(GivenCell), 5);
    }
    EXPECT_EQ(commentsOf(arc), "A||C|D|E");
    EXPECT_TRUE(script.MessageBoxes().empty());
    EXPECT_EQ(arc.GetCurrent(), current);
    EXPECT_EQ(mainWindow.Take(), std::vector<int>{WM_BOARD_CHANGE});
}

// F2 opens the editor of the comment of the focused row, wherever the row was clicked.
QLineEdit *editComment(CDialog &dialog, int row)
{
    clickRow(dialog, row, row % 4);
    CReportList &list = listOf(dialog);
    QTest::keyClick(&list, Qt::Key_F2);
    for (QLineEdit *editor : list.viewport()->findChildren<QLineEdit *>()) {
        if (editor->isVisible()) // closed editors linger until the event loop deletes them
            return editor;
    }
    return nullptr;
}

// A huge comment is shown by its start, and confirming that start unchanged keeps it whole.
TEST_F(BoardLists, HugeCommentShowsItsStartAndStaysWhole)
{
    const std::string huge(4 << 20, 'x');
    arc.GetFirst()->GetInfo()->Comment = huge;
    CListEditDlg dialog(&mainWindow);
    run(dialog, [](CDialog &d) {
        EXPECT_EQ(listOf(d).GetItemText(0, 0),
                  QString(int(CBoardListDlg::ShownCommentBytes), u'x') + QStringLiteral("..."));
        QLineEdit *editor = editComment(d, 0);
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    });
    EXPECT_EQ(arc.GetFirst()->GetInfo()->Comment, huge);
    mainWindow.Take();
}

TEST_F(BoardLists, EditingACommentInPlaceStoresItAndRewritesTheRow)
{
    CListEditDlg dialog(&mainWindow);
    run(dialog, [this](CDialog &d) {
        QLineEdit *editor = editComment(d, 3);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), "D");
        editor->selectAll();
        typeText(editor, QStringLiteral("難問"));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(d.IsEnded()) << "Enter ends the edit, not the dialog";
        EXPECT_EQ(listOf(d).GetItemText(3, 0), "難問");
        EXPECT_EQ(mainWindow.Take(), std::vector<int>{WM_BOARD_CHANGE});

        editor = editComment(d, 1);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), "<no comment>");
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(mainWindow.Take(), std::vector<int>{WM_BOARD_CHANGE});

        editor = editComment(d, 0);
        ASSERT_NE(editor, nullptr);
        typeText(editor, QStringLiteral("捨てる"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(d.IsEnded()) << "Escape ends the edit, not the dialog";
        EXPECT_TRUE(mainWindow.Take().empty()) << "a cancelled edit changes nothing";
    });
    EXPECT_EQ(commentsOf(arc), toCp932(QStringLiteral("A|<no comment>|C|難問|E")));
    EXPECT_EQ(arc.GetCurrent(), current);
}

// A comment that code page 932 cannot hold is refused with a message; the row and the board
// keep the comment they had, and the collection is not marked as edited.
TEST_F(BoardLists, ACommentCodePage932CannotHoldIsRefusedInPlace)
{
    CListEditDlg dialog(&mainWindow);
    script.AnswerMessageBox(IDOK);
    run(dialog, [this](CDialog &d) {
        QLineEdit *editor = editComment(d, 3);
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        typeText(editor, QStringLiteral("Straße"));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(listOf(d).GetItemText(3, 0), "D");
        EXPECT_TRUE(mainWindow.Take().empty());
    });
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].Text, QStringLiteral("保存できない文字が含まれています：ß"));
    EXPECT_EQ(commentsOf(arc), "A||C|D|E");
}

TEST_F(BoardLists, EditThisBoardHandsBackTheFocusedRow)
{
    CListEditDlg dialog(&mainWindow);
    run(dialog, [](CDialog &d) {
        clickRow(d, 1);
        click(d, Idc::MoveTop);
        click(d, Idc::EditThis);
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(commentsOf(arc), "|A|C|D|E");
    EXPECT_EQ(dialog.m_pEntry, arc.GetFirst());

    CListEditDlg doubleClick(&mainWindow);
    run(doubleClick, [](CDialog &d) { doubleClickRow(d, 4); });
    EXPECT_EQ(doubleClick.m_pEntry, arc.GetLast());
}

TEST_F(BoardLists, EmptyCollectionGivesAnEmptyList)
{
    CKelroArc empty;
    CListEditDlg dialog(&mainWindow);
    dialog.m_pArc = &empty;
    script.AnswerDialog([](CDialog &d) {
        EXPECT_EQ(listOf(d).GetItemCount(), 0);
        click(d, Idc::MoveUp);
        click(d, Idc::EditThis);
        return 0;
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_pEntry, nullptr);
    EXPECT_EQ(mainWindow.Take(), std::vector<int>{WM_BOARD_CHANGE});
}

} // namespace

namespace {

void setGivens(CKelroMap &board, const char *cells)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        board.SetNumber(cell, cells[cell] - '0');
        board.SetConst(cell, cells[cell] != '0');
    }
}

} // namespace

namespace {

// The rows on screen are rated off the user-interface thread once the list is drawn.
bool waitForRating(CReportList &list, int row)
{
    return QTest::qWaitFor([&] { return !list.GetItemText(row, 4).isEmpty(); }, 10000);
}

QString tipOf(CReportList &list, int row, int column)
{
    return list.model()->index(row, column).data(Qt::ToolTipRole).toString();
}

} // namespace

TEST_F(BoardLists, RatingAndSolutionsFollowTheDescribedColumns)
{
    // D needs only singles, the hardest a hidden single in a box; E needs a naked pair; the
    // others have many solutions.
    CKelro *d = arc.Move(MoveNumber, 4);
    setGivens(*d->GetMap(),
              "530070000600195000098000060800060003400803001700020006060000280000419005000080079");
    setGivens(*arc.Move(MoveNumber, 5)->GetMap(),
              "000053920060001304030407081003740009000308000700015003856179432974030018321084090");
    arc.SetCurrent(current);
    CListEditDlg dialog(&mainWindow);
    run(dialog, [this](CDialog &d) {
        CReportList &list = listOf(d);
        ASSERT_EQ(list.GetColumnCount(), 6);
        EXPECT_EQ(list.GetColumnHeader(4), "難易度");
        EXPECT_EQ(list.GetColumnHeader(5), "解");
        EXPECT_EQ(list.GetItemText(3, 4), "") << "rated on the user-interface thread";
        ASSERT_TRUE(waitForRating(list, 3));
        ASSERT_TRUE(waitForRating(list, 4));
        EXPECT_EQ(list.GetItemText(3, 4), "1.2");
        EXPECT_EQ(tipOf(list, 3, 4), "ワクの必然");
        EXPECT_EQ(list.GetItemText(3, 5), "唯一解");
        EXPECT_EQ(list.GetItemText(4, 4), "3.0");
        EXPECT_EQ(tipOf(list, 4, 4), "二国同盟");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !list.GetItemText(0, 5).isEmpty(); }, 10000));
        EXPECT_EQ(list.GetItemText(0, 4), "");
        EXPECT_EQ(list.GetItemText(0, 5), "解が複数");
        EXPECT_EQ(tipOf(list, 0, 4), "");
        EXPECT_EQ(arc.GetCurrent(), current);
    });

    CListDlg solving(&mainWindow);
    run(solving, [](CDialog &d) {
        CReportList &list = listOf(d);
        EXPECT_EQ(list.GetColumnCount(), 5) << "the solving list shows no solutions column";
        ASSERT_TRUE(waitForRating(list, 3));
        EXPECT_EQ(list.GetItemText(3, 4), "1.2");
    });
}

// A long collection of hard boards: the list opens at once and rates what it shows, never the
// whole collection; scrolling on rates the rows that come into view.
TEST_F(BoardLists, LongListRatesOnlyTheRowsOnScreen)
{
    constexpr int Boards = 20000;
    // The digits of a board rated 7.1, relabelled: the same rating, other givens for each board.
    const std::string hard =
        "000500200020004601000080035100009006002000100400100009750040000204900050003008000";
    std::string digits = "123456789";
    for (int i = 0; i < Boards; ++i) {
        std::next_permutation(digits.begin(), digits.end());
        std::string givens = hard;
        for (char &cell : givens) {
            if (cell != '0')
                cell = digits[std::size_t(cell - '1')];
        }
        setGivens(*appendEntry(arc, "hard")->GetMap(), givens.c_str());
    }
    CListDlg dialog(&mainWindow);
    run(dialog, [](CDialog &d) {
        CReportList &list = listOf(d);
        ASSERT_EQ(list.GetItemCount(), Boards + 5);
        ASSERT_TRUE(waitForRating(list, 5));
        EXPECT_EQ(list.GetItemText(5, 4), "7.1");
        EXPECT_EQ(tipOf(list, 5, 4), "強制チェーン");
        const int far = Boards / 2;
        QTest::qWait(100);
        EXPECT_EQ(list.GetItemText(far, 4), "") << "a row far off screen is not rated";

        list.scrollTo(list.model()->index(far, 0), QAbstractItemView::PositionAtTop);
        ASSERT_TRUE(waitForRating(list, far));
        EXPECT_EQ(list.GetItemText(far, 4), "7.1");
    });
}
