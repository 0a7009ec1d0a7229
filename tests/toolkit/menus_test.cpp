#include "testframe.h"

#include "toolkit/menus.h"
#include "toolkit/modalscript.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

QMenu *topMenu(CFrameWnd &frame, int index)
{
    return frame.menuBar()->actions().value(index)->menu();
}

TEST(MenuBuilder, BuildsPopupsItemsSeparatorsAndPrompts)
{
    const CStringTable strings(testStrings);
    QMenuBar bar;
    BuildMenu(&bar, testMenu, strings);

    const std::vector<MenuItemState> top = MenuItems(bar);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].Text, "File(&F)");
    EXPECT_TRUE(top[0].Popup);
    EXPECT_EQ(top[1].Text, "View(&V)");

    const QMenu *file = bar.actions()[0]->menu();
    const std::vector<MenuItemState> items = MenuItems(*file);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].Id, CmdOpen);
    EXPECT_EQ(items[0].Text, QStringLiteral("Open(&O)...\tCtrl+O"));
    EXPECT_TRUE(items[1].Separator);
    EXPECT_EQ(items[2].Id, CmdSave);
    EXPECT_TRUE(items[3].Popup);
    EXPECT_EQ(file->actions()[0]->statusTip(), "Open a file");

    const QAction *sub = FindCommand(&bar, CmdSub);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->statusTip(), "Only a prompt");
    EXPECT_EQ(CommandId(bar.actions()[0]), 0) << "a popup carries no command";
}

TEST(MenuBuilder, LoadedMenuResourceHandsOutItsPopups)
{
    const CStringTable strings(testStrings);
    const std::unique_ptr<QMenu> menu = LoadMenu(testMenu, strings);
    ASSERT_NE(PopupAt(*menu, 1), nullptr);
    EXPECT_EQ(MenuItems(*PopupAt(*menu, 1))[0].Id, CmdToggle);
    EXPECT_EQ(PopupAt(*menu, 2), nullptr);
}

TEST(FrameMenu, ItemsAskTheirEnablingWhenTheMenuOpens)
{
    TestFrame frame;
    frame.SetMenu(testMenu);
    frame.canSave = false;
    frame.toggled = true;
    QMenu *file = topMenu(frame, 0);
    QMenu *view = topMenu(frame, 1);
    emit file->aboutToShow();
    emit view->aboutToShow();
    EXPECT_TRUE(FindCommand(file, CmdOpen)->isEnabled());
    EXPECT_FALSE(FindCommand(file, CmdSave)->isEnabled());
    EXPECT_TRUE(FindCommand(view, CmdToggle)->isChecked());
    EXPECT_FALSE(FindCommand(view, CmdNobody)->isEnabled()) << "no handler, no rule";

    frame.canSave = true;
    emit file->aboutToShow();
    EXPECT_TRUE(FindCommand(file, CmdSave)->isEnabled());
}

TEST(FrameMenu, ItemDisabledByItsRuleIsDroppedWhenChosen)
{
    TestFrame frame;
    frame.SetMenu(testMenu);
    QMenu *file = topMenu(frame, 0);
    emit file->aboutToShow(); // shown enabled ...
    frame.canSave = false;    // ... but the rule says no by the time it is chosen
    FindCommand(file, CmdSave)->trigger();
    FindCommand(file, CmdOpen)->trigger();
    EXPECT_EQ(frame.log, (std::vector<std::string>{"open"}));
}

TEST(FrameMenu, ChildWindowTakesItsCommandsFirst)
{
    TestFrame frame;
    frame.SetMenu(testMenu);
    frame.child->takesSave = true;
    frame.canSave = false; // the frame's own rule would disable it
    FindCommand(frame.menuBar(), CmdSave)->trigger();
    FindCommand(frame.menuBar(), CmdChild)->trigger();
    EXPECT_EQ(frame.log, (std::vector<std::string>{"child save", "child"}));
}

TEST(FrameMenu, ReplacedMenuBarRoutesItsOwnItems)
{
    TestFrame frame;
    frame.SetMenu(testMenu);
    QMenuBar *first = frame.menuBar();
    frame.SetMenu(testMenu);
    EXPECT_NE(frame.menuBar(), first);
    FindCommand(frame.menuBar(), CmdOpen)->trigger();
    EXPECT_EQ(frame.log, (std::vector<std::string>{"open"}));
}

TEST(FramePopup, ScriptSeesEnablingAndChosenCommandRuns)
{
    TestFrame frame;
    const std::unique_ptr<QMenu> menu = LoadMenu(testMenu, frame.Strings());
    frame.canSave = false;
    CModalScript script;
    script.AnswerPopup([](QMenu &popup) {
        EXPECT_FALSE(FindCommand(&popup, CmdSave)->isEnabled());
        EXPECT_TRUE(FindCommand(&popup, CmdSub)->isEnabled()) << "submenus are asked too";
        return CmdSub;
    });
    EXPECT_EQ(frame.TrackPopupMenu(*PopupAt(*menu, 0), QPoint(10, 10)), CmdSub);
    EXPECT_EQ(frame.log, (std::vector<std::string>{"sub"}));
    ASSERT_EQ(script.Popups().size(), 1u);
    EXPECT_EQ(script.Popups()[0][0].Id, CmdOpen);
    EXPECT_TRUE(script.Popups()[0][0].Enabled);
    EXPECT_FALSE(script.Popups()[0][2].Enabled);
}

TEST(FramePopup, DisabledOrDismissedChoiceRunsNothing)
{
    TestFrame frame;
    const std::unique_ptr<QMenu> menu = LoadMenu(testMenu, frame.Strings());
    frame.canSave = false;
    CModalScript script;
    script.AnswerPopup(CmdSave);
    script.AnswerPopup(0);
    EXPECT_EQ(frame.TrackPopupMenu(*PopupAt(*menu, 0), QPoint()), 0);
    EXPECT_EQ(frame.TrackPopupMenu(*PopupAt(*menu, 0), QPoint()), 0);
    EXPECT_TRUE(frame.log.empty());
}

} // namespace
