// Pausing the time trial: the clock stands still, the board hides behind a plain panel, and the
// paused time is left out of the record. Leaving the window pauses too, when the setting says so.

#include "shell/mainwnd.h"

#include "board/mapwnd.h"
#include "resources/commandids.h"
#include "settings/settings.h"

#include <QGuiApplication>
#include <QWindowStateChangeEvent>

void CMainWnd::AddPauseCommands()
{
    AddCommand(Cmd::Pause, [this] { PauseCommand(); });
    AddUpdate(Cmd::Pause, [this](CCmdUI &state) {
        state.Enable(PlayClock.IsPaused() || (PlayClock.IsRunning() && EditMode == Mode::Solving));
        state.SetCheck(PlayClock.IsPaused());
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { OnApplicationStateChanged(state); });
}

void CMainWnd::PauseCommand()
{
    if (PlayClock.IsPaused())
        Resume();
    else
        Pause();
}

void CMainWnd::Pause()
{
    if (EditMode != Mode::Solving || !PlayClock.Pause())
        return;
    Board->SetPaused(true);
    UpdateClockPane();
}

void CMainWnd::Resume()
{
    if (!PlayClock.Resume())
        return;
    ShowPausedBoard();
    UpdateClockPane();
}

void CMainWnd::ShowPausedBoard()
{
    Board->SetPaused(false);
    Board->setFocus();
}

// A glance at another window is forgiven; staying there pauses, at the clock's ticks.
void CMainWnd::OnApplicationStateChanged(Qt::ApplicationState state)
{
    PlayClock.SetAway(state != Qt::ApplicationActive);
}

void CMainWnd::changeEvent(QEvent *event)
{
    CFrameWnd::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        FollowPalette();
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) &&
        theSettings.AutoPause)
        Pause();
}
