#include "testframe.h"

#include "toolkit/menus.h"
#include "toolkit/statusbar.h"
#include "toolkit/toolbar.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

constexpr int testButtons[] = {CmdOpen, ToolSeparator, CmdSave, CmdToggle};

class StatusBarTest : public ::testing::Test
{
protected:
    StatusBarTest()
    {
        frame.CreateStatusBar(testPanes)->SetIdleText(frame.Strings().Get(IdleString));
        bar = frame.CreateToolBar(testButtons, QImage());
        frame.SetMenu(testMenu);
        frame.resize(600, 400);
        frame.show();
    }

    QString pane0() const { return frame.StatusBar()->PaneText(0); }

    QToolButton *button(int id) const
    {
        return qobject_cast<QToolButton *>(bar->widgetForAction(FindCommand(bar, id)));
    }

    void pointAt(QWidget *widget)
    {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(widget, &enter);
    }

    void leave(QWidget *widget)
    {
        QEvent leaving(QEvent::Leave);
        QApplication::sendEvent(widget, &leaving);
    }

    TestFrame frame;
    CToolBar *bar = nullptr;
};

TEST_F(StatusBarTest, PanesHaveTheGivenWidthsAndBorders)
{
    const CStatusBar *status = frame.StatusBar();
    ASSERT_EQ(status->PaneCount(), 3);
    EXPECT_EQ(status->Pane(0)->width(), 240);
    EXPECT_EQ(status->Pane(0)->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(status->Pane(2)->width(), 100);
    EXPECT_NE(status->Pane(2)->frameShape(), QFrame::NoFrame);
    EXPECT_GT(status->Pane(1)->width(), 200) << "the middle pane takes the rest";
    frame.StatusBar()->SetPaneText(2, "経過時間 00:05");
    EXPECT_EQ(status->PaneText(2), "経過時間 00:05");
}

TEST_F(StatusBarTest, IdleTextShowsWhileNothingIsPointedAt)
{
    EXPECT_EQ(pane0(), " ");
}

TEST_F(StatusBarTest, ToolbarButtonShowsPromptInPaneZeroAndTooltip)
{
    QToolButton *open = button(CmdOpen);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->toolTip(), "Open");
    pointAt(open);
    EXPECT_EQ(pane0(), "Open a file");
    leave(open);
    EXPECT_EQ(pane0(), " ");
}

TEST_F(StatusBarTest, MenuItemShowsPromptWhileHighlighted)
{
    QMenu *file = frame.menuBar()->actions()[0]->menu();
    file->popup(frame.mapToGlobal(QPoint(10, 30)));
    file->setActiveAction(FindCommand(file, CmdSave));
    EXPECT_EQ(pane0(), "Save the file");
    file->hide();
    EXPECT_EQ(pane0(), " ");
}

TEST_F(StatusBarTest, CommandStringWithoutLineBreakHasNoTooltip)
{
    const CStringTable strings(testStrings);
    EXPECT_EQ(strings.Prompt(CmdSub), "Only a prompt");
    EXPECT_EQ(strings.Tip(CmdSub), "");
    EXPECT_EQ(strings.Tip(CmdToggle), "Toggle");
    EXPECT_EQ(strings.Get(999), "");
}

TEST_F(StatusBarTest, ButtonsWithoutPictureShowTheirTooltipText)
{
    EXPECT_EQ(FindCommand(bar, CmdSave)->text(), "Save");
    QImage strip(3 * CToolBar::ButtonWidth, CToolBar::ButtonHeight, QImage::Format_RGB32);
    strip.fill(Qt::red);
    CToolBar pictured;
    pictured.LoadToolBar(testButtons, strip, frame.Strings(), frame);
    EXPECT_FALSE(FindCommand(&pictured, CmdToggle)->icon().isNull());
}

} // namespace
