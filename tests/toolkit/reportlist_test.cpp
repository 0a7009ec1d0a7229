#include "toolkit/reportlist.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// The owner's rows: two columns of texts, and which rows the list asked for.
class ReportListTest : public ::testing::Test
{
protected:
    ReportListTest()
    {
        list.InsertColumn(0, "コメント", 192);
        list.InsertColumn(1, "解いた人", 72);
        list.SetItemTexts([this](int row, int column) {
            asked.insert(row);
            return rows.at(std::size_t(row)).at(column);
        });
        Insert(0, {"<no comment>", ""});
        Insert(1, {"二番", "太郎"});
        Insert(1, {"間", "花子"});
        list.resize(400, 300);
        list.show();
    }

    void Insert(int row, QStringList texts)
    {
        rows.insert(rows.begin() + row, std::move(texts));
        list.InsertItem(row);
    }

    QLineEdit *editor() const { return list.viewport()->findChild<QLineEdit *>(); }

    std::vector<QStringList> rows;
    std::set<int> asked;
    CReportList list;
};

TEST_F(ReportListTest, RowsByIndexWithColumnsOfGivenWidth)
{
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(1, 0), "間");
    EXPECT_EQ(list.GetItemText(2, 1), "太郎");
    EXPECT_EQ(list.columnWidth(0), 192);
    EXPECT_EQ(list.GetColumnHeader(1), "解いた人");
    EXPECT_FALSE(list.rootIsDecorated());
    EXPECT_FALSE(list.header()->sectionsClickable());
    rows[2][1] = "次郎";
    list.UpdateItems(2, 2);
    EXPECT_EQ(list.GetItemText(2, 1), "次郎");
    rows.erase(rows.begin());
    list.DeleteItem(0);
    EXPECT_EQ(list.GetItemText(0, 0), "間");
    EXPECT_EQ(list.GetItemText(5, 0), "");
}

// A list of a million rows asks for the rows it draws and no others.
TEST_F(ReportListTest, AsksOnlyForTheRowsItShows)
{
    rows.assign(1000000, QStringList{QStringLiteral("row"), QStringLiteral("x")});
    list.SetItemCount(int(rows.size()));
    asked.clear();
    list.SelectItem(500000);
    list.grab(); // draws the list as it would be on screen
    EXPECT_EQ(list.GetItemCount(), 1000000);
    EXPECT_EQ(list.GetSelectedItem(), 500000);
    ASSERT_FALSE(asked.empty());
    EXPECT_LT(asked.size(), 100u);
    EXPECT_TRUE(asked.count(500000));
}

TEST_F(ReportListTest, SelectionFollowsItsRowWhenRowsAreInsertedBefore)
{
    list.SelectItem(1);
    Insert(0, {"前", ""});
    EXPECT_EQ(list.GetSelectedItem(), 2);
    EXPECT_EQ(list.GetItemText(2, 0), "間");
}

TEST_F(ReportListTest, SelectingARowFocusesIt)
{
    EXPECT_EQ(list.GetSelectedItem(), -1);
    list.SelectItem(2);
    EXPECT_EQ(list.GetSelectedItem(), 2);
    EXPECT_EQ(list.GetFocusedItem(), 2);
    list.SelectItem(0);
    EXPECT_EQ(list.selectionModel()->selectedRows().size(), 1);
}

TEST_F(ReportListTest, FinishedEditIsReportedAndTheRowKeepsItsText)
{
    list.SetLabelEdit(true);
    QSignalSpy edited(&list, &CReportList::LabelEdited);
    list.EditLabel(0);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "<no comment>");
    editor()->setText("難問");
    QTest::keyClick(editor(), Qt::Key_Return);
    QApplication::processEvents(); // the view commits an edit ended by Enter from its queue
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited[0][0].toInt(), 0);
    EXPECT_EQ(edited[0][1].toString(), "難問");
    EXPECT_EQ(list.GetItemText(0, 0), "<no comment>") << "the owner rewrites the row";
}

TEST_F(ReportListTest, CancelledEditReportsNothing)
{
    list.SetLabelEdit(true);
    QSignalSpy edited(&list, &CReportList::LabelEdited);
    list.EditLabel(1);
    ASSERT_NE(editor(), nullptr);
    editor()->setText("捨てる");
    QTest::keyClick(editor(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(edited.size(), 0);
    EXPECT_EQ(list.GetItemText(1, 0), "間");
}

TEST_F(ReportListTest, OnlyTheFirstColumnAndOnlyWhenAllowed)
{
    list.EditLabel(0);
    EXPECT_EQ(editor(), nullptr) << "editing is off by default";
    list.SetLabelEdit(true);
    list.edit(list.model()->index(0, 1));
    EXPECT_EQ(editor(), nullptr) << "only the first column is edited in place";
}

} // namespace
