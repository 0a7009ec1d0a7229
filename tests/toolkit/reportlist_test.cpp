#include "toolkit/reportlist.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ReportListTest : public ::testing::Test
{
protected:
    ReportListTest()
    {
        list.InsertColumn(0, "コメント", 192);
        list.InsertColumn(1, "解いた人", 72);
        list.InsertItem(0, {"<no comment>", ""});
        list.InsertItem(1, {"二番", "太郎"});
        list.InsertItem(1, {"間", "花子"});
        list.resize(400, 300);
        list.show();
    }

    QLineEdit *editor() const { return list.viewport()->findChild<QLineEdit *>(); }

    CReportList list;
};

TEST_F(ReportListTest, RowsByIndexWithColumnsOfGivenWidth)
{
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(1, 0), "間");
    EXPECT_EQ(list.GetItemText(2, 1), "太郎");
    EXPECT_EQ(list.columnWidth(0), 192);
    EXPECT_EQ(list.headerItem()->text(1), "解いた人");
    EXPECT_FALSE(list.rootIsDecorated());
    EXPECT_FALSE(list.header()->sectionsClickable());
    list.SetItemText(2, 1, "次郎");
    EXPECT_EQ(list.GetItemText(2, 1), "次郎");
    list.DeleteItem(0);
    EXPECT_EQ(list.GetItemText(0, 0), "間");
    EXPECT_EQ(list.GetItemText(5, 0), "");
}

// A long list is filled in one step: the view lays itself out once, not once per row.
TEST_F(ReportListTest, AppendedRowsArriveInOneBatchAfterTheOthers)
{
    QSignalSpy inserted(list.model(), &QAbstractItemModel::rowsInserted);
    QList<QStringList> rows;
    for (int i = 0; i < 1000; ++i)
        rows << QStringList{QString::number(i), QStringLiteral("x")};
    list.AppendItems(rows);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(list.GetItemCount(), 1003);
    EXPECT_EQ(list.GetItemText(3, 0), "0");
    EXPECT_EQ(list.GetItemText(1002, 0), "999");
    EXPECT_TRUE(list.topLevelItem(1002)->flags() & Qt::ItemIsEditable);
}

TEST_F(ReportListTest, SelectingARowFocusesIt)
{
    EXPECT_EQ(list.GetSelectedItem(), -1);
    list.SelectItem(2);
    EXPECT_EQ(list.GetSelectedItem(), 2);
    EXPECT_EQ(list.GetFocusedItem(), 2);
    list.SelectItem(0);
    EXPECT_EQ(list.selectedItems().size(), 1);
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
    list.editItem(list.topLevelItem(0), 1);
    EXPECT_EQ(editor(), nullptr) << "only the first column is edited in place";
}

} // namespace
