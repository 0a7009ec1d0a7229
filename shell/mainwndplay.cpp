// The player's side of the main window: moving between boards, restarting, the board list,
// automatic solving, the time-trial clock, completion and records, information, settings and the
// collection password.

#include "shell/mainwnd.h"

#include "board/mapwnd.h"
#include "collection/kelroarc.h"
#include "collection/passworddigest.h"
#include "resources/boardmessages.h"
#include "resources/commandids.h"
#include "settings/cleardlg.h"
#include "settings/infodlg.h"
#include "settings/infoeditdlg.h"
#include "settings/listdlg.h"
#include "settings/listeditdlg.h"
#include "settings/newpassworddlg.h"
#include "settings/recordtext.h"
#include "settings/settings.h"
#include "settings/sorrydlg.h"
#include "toolkit/backgroundtask.h"
#include "toolkit/cp932.h"
#include "toolkit/messageevent.h"
#include "toolkit/statusbar.h"

namespace {

const char *const TimeTrialWarning =
    QT_TRANSLATE_NOOP("CMainWnd", "\" ﾀｲﾑﾄﾗｲｱﾙ ﾓｰﾄﾞ \" を選択すると\n全ての答えが消去されます。");

// The clock as "経過時間 %M:%S", from an hour on as "経過時間 %H:%M:%S".
QString clockText(std::int64_t elapsed)
{
    if (elapsed < 0)
        elapsed = 0;
    const int hours = int(elapsed / 3600 % 24);
    const int minutes = int(elapsed / 60 % 60);
    const int seconds = int(elapsed % 60);
    const QString time = elapsed < CMainWnd::ClockHoursFrom
                             ? QString::asprintf("%02d:%02d", minutes, seconds)
                             : QString::asprintf("%02d:%02d:%02d", hours, minutes, seconds);
    //: The running clock of a time trial: %1 the time taken so far.
    return CMainWnd::tr("経過時間 %1").arg(time);
}

} // namespace

void CMainWnd::AddPlayCommands()
{
    const auto collectionOpen = [this](CCmdUI &state) { state.Enable(Collection != nullptr); };
    const auto boardShown = [this](CCmdUI &state) { state.Enable(Board->GetMap() != nullptr); };
    const auto recordShown = [this](CCmdUI &state) { state.Enable(CurInfo != nullptr); };

    AddCommand(Cmd::PreviousBoard, [this] { MoveBoard(MovePrev); });
    AddUpdate(Cmd::PreviousBoard,
              [this](CCmdUI &state) { state.Enable(Collection && Collection->CanMove(MovePrev)); });
    AddCommand(Cmd::NextBoard, [this] { MoveBoard(MoveNext); });
    AddUpdate(Cmd::NextBoard,
              [this](CCmdUI &state) { state.Enable(Collection && Collection->CanMove(MoveNext)); });
    AddCommand(Cmd::Restart, [this] { RestartCommand(); });
    AddUpdate(Cmd::Restart, boardShown);
    AddCommand(Cmd::BoardList, [this] { BoardListCommand(); });
    AddUpdate(Cmd::BoardList, collectionOpen);
    AddCommand(Cmd::SolveAutomatically, [this] { SolveCommand(); });
    AddUpdate(Cmd::SolveAutomatically, boardShown);
    AddCommand(Cmd::Information, [this] { InformationCommand(); });
    AddUpdate(Cmd::Information, recordShown);
    AddCommand(Cmd::EditInformation, [this] { EditInformationCommand(); });
    AddUpdate(Cmd::EditInformation, recordShown);
    AddCommand(Cmd::Settings, [this] { SettingsCommand(); });
    AddCommand(Cmd::Password, [this] { PasswordCommand(); });
    AddUpdate(Cmd::Password, collectionOpen);
}

void CMainWnd::StartClock()
{
    if (SaveMode() != TimeTrial || PlayClock.IsRunning())
        return;
    PlayClock.Start(SetTimer(ClockTimerId, ClockInterval));
}

bool CMainWnd::StopClock(bool confirm)
{
    if (!PlayClock.IsRunning())
        return true;
    if (confirm &&
        ShowMessage(tr("この面を中断します。"), MsgIcon::Exclamation, MsgButtons::OKCancel) != IDOK)
        return false;
    const bool paused = PlayClock.IsPaused();
    KillTimer(PlayClock.Stop());
    if (paused)
        ShowPausedBoard();
    StatusBar()->SetPaneText(2, QString());
    // An abandoned attempt starts over: answers given on the uncounted time must not come back
    // with the same board and a fresh clock.
    if (confirm && EditMode == Mode::Solving) {
        Board->Restart();
        PlayClock.NewAttempt();
    }
    return true;
}

void CMainWnd::UpdateClockPane()
{
    if (PlayClock.IsRunning())
        StatusBar()->SetPaneText(2, clockText(PlayClock.Elapsed()));
}

void CMainWnd::UpdateRecordPanes()
{
    if (!CurInfo)
        return;
    StatusBar()->SetPaneText(1, fromCp932(CurInfo->Comment));
    QString record;
    if (CurInfo->SolvingTime != NoTime)
        //: %1 the time of the board's record.
        record = tr("記録 %1").arg(fromCp932(FormatTimeSpan(CurInfo->SolvingTime)));
    else if (CurInfo->HasRecord())
        //: %1 the day the board was solved, without the clock.
        record = tr("ｸﾘｱ: %1").arg(fromCp932(FormatSolvedDay(CurInfo->SolvedDate)));
    StatusBar()->SetPaneText(2, record);
}

void CMainWnd::MoveBoard(int direction)
{
    if (!Collection || !Collection->CanMove(direction) || !StopClock(true))
        return;
    SelectEntry(Collection->Move(direction));
}

void CMainWnd::RestartCommand()
{
    if (!Board->GetMap())
        return;
    if (ShowMessage(tr("この問題を最初からやり直しますか？"), MsgIcon::Question,
                    MsgButtons::YesNo) != IDYES)
        return;
    StopClock(false);
    Board->Restart();
    PlayClock.NewAttempt();
    RaiseChangeLevel(Touched);
}

void CMainWnd::SolveCommand()
{
    if (!Board->GetMap() || !StopClock(true))
        return;
    if (Collection && Collection->CheckPassword() && !CheckEditPassword()) {
        // The abandoned timed attempt starts over.
        if (SaveMode() == TimeTrial && EditMode == Mode::Solving)
            Board->Restart();
        return;
    }
    Board->Solve();
}

void CMainWnd::RunCompletion()
{
    if (!CurInfo)
        return;
    const std::int64_t now = Now();
    if (PlayClock.IsRunning() && PlayClock.WasAssisted()) {
        StopClock(false);
        ShowAssistText(tr("ヒントを使ったので、記録は残りません"));
    } else if (PlayClock.IsRunning())
        RecordTimedCompletion(now);
    else
        RecordUntimedCompletion(now);
    UpdateRecordPanes();
    // Raised even without a record: the completed answers are saved data themselves.
    RaiseChangeLevel(Recorded);
    if (theSettings.Flags & AutoSave)
        SaveCollection();
}

void CMainWnd::RecordTimedCompletion(std::int64_t now)
{
    StopClock(false);
    const std::int64_t measured = now - PlayClock.GetStart();
    // A tie does not beat the record; an untimed record is beaten by any time under a day.
    if (CurInfo->HasRecord() && measured >= std::int64_t(CurInfo->SolvingTime)) {
        CSorryDlg sorry;
        sorry.m_strThisTime = FormatTimeSpan(std::uint32_t(measured));
        sorry.m_strLastTime = FormatTimeSpan(CurInfo->SolvingTime);
        sorry.m_strLastSolver = CurInfo->Solver;
        sorry.DoModal();
        return;
    }
    CClearDlg clear(this);
    clear.m_strName = LastSolver;
    clear.m_bNewRecord = true;
    if (clear.DoModal() != IDOK || clear.m_strName.empty())
        return;
    CurInfo->Solver = clear.m_strName;
    CurInfo->SolvedDate = std::uint32_t(now);
    CurInfo->SolvingTime = std::uint32_t(measured);
    LastSolver = clear.m_strName;
}

void CMainWnd::RecordUntimedCompletion(std::int64_t now)
{
    if (CurInfo->HasRecord())
        return;
    CClearDlg clear(this);
    clear.m_strName = LastSolver;
    if (clear.DoModal() != IDOK || clear.m_strName.empty())
        return;
    CurInfo->Solver = clear.m_strName;
    CurInfo->SolvedDate = std::uint32_t(now);
    CurInfo->SolvingTime = NoTime;
    LastSolver = clear.m_strName;
}

void CMainWnd::BoardListCommand()
{
    if (!Collection || !StopClock(true))
        return;
    // Boards deleted in the organiser outlive it until the board window has let go of them.
    std::vector<std::unique_ptr<CKelro>> removed;
    CKelro *chosen = nullptr;
    if (EditMode == Mode::Editing) {
        CListEditDlg dialog(this);
        chosen = RunBoardList(dialog);
        removed = std::move(dialog.RemovedEntries);
    } else {
        CListDlg dialog(this);
        chosen = RunBoardList(dialog);
    }
    if (chosen != CurEntry) {
        Collection->SetCurrent(chosen);
        SelectEntry(chosen);
    }
    // The organiser may have moved, deleted or cleared boards, the one shown among them.
    if (EditMode == Mode::Editing) {
        Board->Refresh();
        UpdateRecordPanes();
    }
}

template<class Dialog>
CKelro *CMainWnd::RunBoardList(Dialog &dialog)
{
    dialog.m_pArc = Collection.get();
    dialog.m_pEntry = CurEntry;
    dialog.DoModal();
    return dialog.m_pEntry;
}

void CMainWnd::InformationCommand()
{
    if (!CurInfo)
        return;
    CInfoDlg dialog(this);
    dialog.Fill(Collection.get(), CurInfo);
    dialog.DoModal();
}

void CMainWnd::EditInformationCommand()
{
    if (!CurInfo || !Collection)
        return;
    CInfoEditDlg dialog;
    dialog.m_strFileInfo = Collection->GetFileInfo();
    dialog.m_pInfo = CurInfo;
    if (dialog.DoModal() != IDOK)
        return;
    Collection->SetFileInfo(dialog.m_strFileInfo);
    PostMessage(this, WM_BOARD_CHANGE);
}

void CMainWnd::SettingsCommand()
{
    if (SaveMode() == TimeTrial) {
        if (!StopClock(true))
            return;
        theSettings.EditSettings(this);
    } else {
        // Choosing time trial erases every answer; the player may think again, with the mode
        // that was set before.
        const int before = SaveMode();
        for (;;) {
            theSettings.EditSettings(this);
            if (SaveMode() != TimeTrial || ShowMessage(tr(TimeTrialWarning), MsgIcon::Exclamation,
                                                       MsgButtons::OKCancel) == IDOK)
                break;
            theSettings.SaveMode(before);
        }
    }
    Board->SetOptions(BoardOptionsOf(theSettings));
    if (SaveMode() == TimeTrial && EditMode == Mode::Solving)
        Board->Restart();
    else
        Board->Refresh();
}

void CMainWnd::PasswordCommand()
{
    if (!Collection)
        return;
    CNewPasswordDlg dialog;
    if (dialog.DoModal() != IDOK)
        return;
    if (dialog.m_strPassword.empty() && Collection->CheckPassword() &&
        ShowMessage(tr("パスワードを削除しますか？"), MsgIcon::Question, MsgButtons::YesNo) !=
            IDYES)
        return;
    // Deriving the new digest takes a moment: off the window's thread.
    std::string digest;
    if (!dialog.m_strPassword.empty())
        RunInBackground(this, {.Label = tr("パスワードを設定しています…"), .CanCancel = false},
                        [&](const TaskProgress &) {
                            digest = CPasswordDigest::Create(dialog.m_strPassword);
                            return true;
                        });
    if (!dialog.m_strPassword.empty() && digest.empty()) {
        ShowMessage(tr("パスワードを設定できませんでした。"), MsgIcon::Exclamation);
        return;
    }
    Collection->SetPasswordDigest(digest);
    PostMessage(this, WM_BOARD_CHANGE);
}
