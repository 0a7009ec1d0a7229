#include "testframe.h"

#include "toolkit/menus.h"
#include "toolkit/messageevent.h"
#include "toolkit/toolbar.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr int WM_BOARD_START = 1125;
constexpr int WM_BOARD_CLEAR = 1126;
constexpr int CmdPost = 7;

// Runs the event loop until `done` holds or the time is up; the loop blocks in between, so the
// frame's idle work runs as in the real program.
template<class Done>
bool runUntil(Done done, int milliseconds = 2000)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

void spin(int milliseconds)
{
    runUntil([] { return false; }, milliseconds);
}

class PostingFrame : public TestFrame
{
public:
    PostingFrame()
    {
        AddCommand(CmdPost, [this] {
            PostMessage(this, WM_BOARD_START);
            PostMessage(this, WM_BOARD_CLEAR);
            messagesSeenInHandler = messages.size();
        });
    }
    size_t messagesSeenInHandler = 99;
};

TEST(PostedMessages, ArriveAfterTheHandlerReturnsInOrder)
{
    PostingFrame frame;
    EXPECT_TRUE(frame.ExecuteCommand(CmdPost));
    EXPECT_EQ(frame.messagesSeenInHandler, 0u);
    EXPECT_TRUE(frame.messages.empty()) << "nothing before the event loop runs";
    QApplication::processEvents();
    EXPECT_EQ(frame.messages, (std::vector<int>{WM_BOARD_START, WM_BOARD_CLEAR}));
}

TEST(Timers, TicksCarryTheIdentifierUntilKilled)
{
    TestFrame frame;
    EXPECT_EQ(frame.SetTimer(6789, 20), 6789);
    EXPECT_TRUE(runUntil([&] { return frame.ticks.size() >= 3; }));
    EXPECT_EQ(frame.ticks, std::vector<int>(frame.ticks.size(), 6789));
    EXPECT_TRUE(frame.KillTimer(6789));
    EXPECT_FALSE(frame.KillTimer(6789));
    const size_t ticked = frame.ticks.size();
    spin(80);
    EXPECT_EQ(frame.ticks.size(), ticked);
}

TEST(Timers, IdentifierZeroIsRefusedAndReuseRestarts)
{
    TestFrame frame;
    EXPECT_EQ(frame.SetTimer(0, 20), 0);
    EXPECT_EQ(frame.SetTimer(5, 10000), 5);
    EXPECT_EQ(frame.SetTimer(5, 20), 5); // the same identifier replaces the slow timer
    EXPECT_TRUE(runUntil([&] { return !frame.ticks.empty(); }));
    EXPECT_EQ(frame.ticks.front(), 5);
}

class SelfStoppingFrame : public TestFrame
{
protected:
    void OnTimer(int id) override
    {
        TestFrame::OnTimer(id);
        KillTimer(id);
    }
};

TEST(Timers, TickHandlerMayKillItsOwnTimer)
{
    SelfStoppingFrame frame;
    frame.SetTimer(1, 10);
    spin(100);
    EXPECT_EQ(frame.ticks, std::vector<int>{1});
}

TEST(ToolbarIdle, ButtonsFollowTheirRulesWhenTheLoopGoesIdle)
{
    constexpr int buttons[] = {CmdSave, CmdToggle};
    TestFrame frame;
    CToolBar *bar = frame.CreateToolBar(buttons, QImage());
    frame.show();
    spin(20);
    EXPECT_TRUE(FindCommand(bar, CmdSave)->isEnabled());
    EXPECT_FALSE(FindCommand(bar, CmdToggle)->isChecked());

    frame.canSave = false;
    frame.toggled = true;
    EXPECT_TRUE(FindCommand(bar, CmdSave)->isEnabled()) << "nothing changes before idle time";
    EXPECT_TRUE(runUntil([&] { return !FindCommand(bar, CmdSave)->isEnabled(); }));
    EXPECT_TRUE(FindCommand(bar, CmdToggle)->isChecked());
}

TEST(ToolbarIdle, ClickRunsTheCommandThroughTheFrame)
{
    constexpr int buttons[] = {CmdOpen, CmdChild};
    TestFrame frame;
    CToolBar *bar = frame.CreateToolBar(buttons, QImage());
    FindCommand(bar, CmdChild)->trigger();
    FindCommand(bar, CmdOpen)->trigger();
    EXPECT_EQ(frame.log, (std::vector<std::string>{"child", "open"}));
}

TEST(DroppedFiles, LocalPathsReachTheHandlerAndTheDropIsAccepted)
{
    TestFrame frame;
    frame.DragAcceptFiles();
    EXPECT_TRUE(frame.acceptDrops());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/tmp/a.kelro"), QUrl("https://example.org/b.kelro"),
                  QUrl::fromLocalFile("/tmp/c d.txt")});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    frame.dragEnterEvent(&enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    frame.dropEvent(&drop);
    EXPECT_TRUE(drop.isAccepted());
    ASSERT_EQ(frame.drops.size(), 1u);
    EXPECT_EQ(frame.drops[0], (QStringList{"/tmp/a.kelro", "/tmp/c d.txt"}));
}

TEST(StandardCommands, ExitClosesTheWindowAndHelpWithoutDefaultHelpIsDisabled)
{
    TestFrame frame;
    frame.show();
    EXPECT_FALSE(frame.QueryCommand(ID_DEFAULT_HELP).IsEnabled());
    EXPECT_TRUE(frame.ExecuteCommand(ID_HELP)) << "help itself always runs";
    EXPECT_TRUE(frame.QueryCommand(ID_APP_EXIT).IsEnabled());
    EXPECT_TRUE(frame.ExecuteCommand(ID_APP_EXIT));
    EXPECT_FALSE(frame.isVisible());
}

TEST(WindowRect, MarkerKeepsDefaultPlacementAndOtherRectanglesStay)
{
    TestFrame frame;
    const QRect before = frame.geometry();
    frame.SetWindowRect(INT_MIN, INT_MIN, 0, 0);
    EXPECT_EQ(frame.geometry(), before);

    frame.SetWindowRect(10, 20, 410, 320);
    int left = 0, top = 0, right = 0, bottom = 0;
    frame.GetRestoredRect(left, top, right, bottom);
    EXPECT_EQ(left, 10);
    EXPECT_EQ(top, 20);
    EXPECT_EQ(right, 410);
    EXPECT_EQ(bottom, 320);
}

TEST(WindowRect, DamagedRectangleStaysWithinTheDesktop)
{
    TestFrame frame;
    frame.SetWindowRect(-2000000000, 0, 2000000000, 2000000000);
    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    EXPECT_LE(frame.width(), desktop.width());
    EXPECT_LE(frame.height(), desktop.height());
    frame.SetWindowRect(100, 100, 50, 50); // right of left: no negative size
    EXPECT_GE(frame.width(), 0);
}

} // namespace
