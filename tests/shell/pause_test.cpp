// Pausing the time trial: the clock stands still, the board is hidden, the record leaves the
// paused time out, and leaving the window pauses by itself.

#include "shellfixture.h"

#include "board/mapwnd.h"
#include "board/pausepanel.h"
#include "resources/commandids.h"
#include "settings/cleardlg.h"
#include "settings/dialogids.h"
#include "settings/settings.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t Start = 1000000000;

class PauseTest : public ShellTest
{
protected:
    PauseTest()
    {
        m_window->SetClock([this] { return m_now; });
        theSettings.SaveMode(TimeTrial);
        theSettings.SetFlag(AutoSave, 0);
    }

    void OpenTwoBoards()
    {
        m_window->OpenPath(WriteCollectionFile(
            "pause.kelro", {{PuzzleWithout({0, 1}), "b1"}, {PuzzleWithout({0, 1}), "b2"}}));
    }

    CMapWnd *Board() const { return m_window->GetBoard(); }

    QImage Picture() const { return Board()->grab().toImage(); }

    CPausePanel *Panel() const { return Board()->findChild<CPausePanel *>(); }

    std::int64_t m_now = Start;
};

TEST_F(PauseTest, PauseStopsTheClockAndHidesEveryDigit)
{
    OpenTwoBoards();
    EXPECT_FALSE(MenuItem(Cmd::Pause).Enabled) << "no clock runs before the first move";
    Play(0);
    const QImage playing = Picture();
    m_now += 10;
    ASSERT_TRUE(Run(Cmd::Pause));
    ASSERT_TRUE(m_window->IsPaused());
    EXPECT_TRUE(MenuItem(Cmd::Pause).Checked);

    const QImage paused = Picture();
    EXPECT_NE(paused, playing);
    // Whatever the board holds, the paused picture is the same: nothing of it shows.
    Board()->GetMap()->SetNumber(40, 0);
    Board()->GetMap()->SetNumber(41, 0);
    Board()->Refresh();
    EXPECT_EQ(Picture(), paused);

    m_now += 300;
    m_window->Tick(CMainWnd::ClockTimerId);
    EXPECT_EQ(Pane(2), QStringLiteral("経過時間 00:10")) << "the clock stands still";
    EXPECT_FALSE(MenuItem(Cmd::Undo).Enabled);
    EXPECT_FALSE(MenuItem(Cmd::NextBoard).Enabled);
    const int before = Board()->GetMap()->GetNumber(1);
    QTest::keyClick(Board(), Solution[1]);
    Pump();
    EXPECT_EQ(Board()->GetMap()->GetNumber(1), before) << "the hidden board takes no moves";
    m_window->StopClock(false);
}

// What does not touch the hidden board stays usable: every way to another collection (they stop
// the clock), the bars, help and exit; what would show or change the board is greyed.
TEST_F(PauseTest, WhilePausedTheFileCommandsStayUsableAndTheBoardsAreGreyed)
{
    theSettings.AddRecentFile(WriteBoards(QStringLiteral("recent.kelro"), 1));
    OpenTwoBoards();
    Play(0);
    Run(Cmd::Pause);
    ASSERT_TRUE(m_window->IsPaused());
    for (const int usable :
         {Cmd::Pause, Cmd::Open, Cmd::Save, Cmd::SaveAs, Cmd::NewCollection, Cmd::RecentFile1,
          Cmd::RecentFile1 + 1, Cmd::ShippedCollection1, Cmd::ShippedCollection3,
          Cmd::GenerateCollection, Cmd::ToolBar, Cmd::StatusBar})
        EXPECT_TRUE(MenuItem(usable).Enabled) << usable;
    for (const int greyed : {Cmd::Undo, Cmd::Restart, Cmd::NextBoard, Cmd::BoardList,
                             Cmd::SolveAutomatically, Cmd::Hint, Cmd::Print, Cmd::ToggleEditing})
        EXPECT_FALSE(MenuItem(greyed).Enabled) << greyed;
    m_window->StopClock(false);
}

TEST_F(PauseTest, ClickOnThePanelResumesAndTheRecordLeavesThePauseOut)
{
    OpenTwoBoards();
    Play(0);
    m_now += 10;
    Run(Cmd::Pause);
    m_now += 500;
    ASSERT_NE(Panel(), nullptr);
    QTest::mouseClick(Panel(), Qt::LeftButton, {}, Panel()->rect().center());
    Pump();
    EXPECT_FALSE(m_window->IsPaused());
    EXPECT_TRUE(Panel()->isHidden());
    // The second half of a double click on the panel reaches the board and places nothing.
    const int size = Board()->GetCellSize();
    const QPoint cell1 = Board()->GetOrigin() + QPoint(size * 3 / 2, size / 2);
    ASSERT_EQ(Board()->HitTest(cell1), 1);
    QTest::mouseDClick(Board(), Qt::LeftButton, {}, cell1);
    Pump();
    EXPECT_EQ(Board()->GetMap()->GetNumber(1), 0);
    m_now += 5;
    m_window->Tick(CMainWnd::ClockTimerId);
    EXPECT_EQ(Pane(2), QStringLiteral("経過時間 00:15"));

    m_script.AnswerDialog([](CDialog &dialog) {
        dialog.Control<QLineEdit>(Idc::Name)->setText(QStringLiteral("花子"));
        dialog.PressOK();
        return IDOK;
    });
    Play(1);
    EXPECT_EQ(m_window->GetCurInfo()->SolvingTime, 15u);
}

TEST_F(PauseTest, PauseKeyAndPauseAgainResume)
{
    OpenTwoBoards();
    Play(0);
    for (const Qt::Key key : {Qt::Key_Pause, Qt::Key_F3}) {
        QTest::keyClick(Board(), key);
        EXPECT_TRUE(m_window->IsPaused()) << key;
        QTest::keyClick(m_window.get(), key);
        EXPECT_FALSE(m_window->IsPaused()) << key;
    }
    m_window->StopClock(false);
}

TEST_F(PauseTest, OpeningAnotherCollectionEndsThePause)
{
    OpenTwoBoards();
    Play(0);
    Run(Cmd::Pause);
    // Opening another collection is still possible and ends the pause with the clock.
    m_window->OpenPath(WriteCollectionFile("other.kelro", {{PuzzleWithout({0}), "c1"}}));
    EXPECT_FALSE(m_window->IsPaused());
    EXPECT_FALSE(m_window->IsClockRunning());
    EXPECT_TRUE(Panel()->isHidden());
    EXPECT_EQ(m_window->GetCurEntry()->GetInfo()->Comment, "c1") << "the new board shows";
}

TEST_F(PauseTest, LeavingTheWindowForMoreThanAMomentPauses)
{
    OpenTwoBoards();
    Play(0);
    m_window->OnApplicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(m_window->IsPaused()) << "not at once";
    QTRY_VERIFY_WITH_TIMEOUT(m_window->IsPaused(), 5 * CMainWnd::AutoPauseDelay);
    m_window->OnApplicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(m_window->IsPaused()) << "coming back shows the panel, not the board";
    m_window->StopClock(false);
}

TEST_F(PauseTest, AGlanceElsewhereOrTheSettingOffDoesNotPause)
{
    OpenTwoBoards();
    Play(0);
    m_window->OnApplicationStateChanged(Qt::ApplicationInactive);
    QTest::qWait(CMainWnd::AutoPauseDelay / 4);
    m_window->OnApplicationStateChanged(Qt::ApplicationActive);
    QTest::qWait(CMainWnd::AutoPauseDelay * 3 / 2);
    EXPECT_FALSE(m_window->IsPaused());

    theSettings.AutoPause = 0;
    m_window->OnApplicationStateChanged(Qt::ApplicationInactive);
    QTest::qWait(CMainWnd::AutoPauseDelay * 3 / 2);
    m_window->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(m_window->IsPaused());
    m_window->StopClock(false);
}

TEST_F(PauseTest, MinimisingPausesAtOnce)
{
    OpenTwoBoards();
    m_window->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(m_window->IsPaused()) << "no clock, nothing to pause";
    m_window->setWindowState(Qt::WindowNoState);
    Play(0);
    m_window->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(m_window->IsPaused());
    m_window->StopClock(false);
}

} // namespace
