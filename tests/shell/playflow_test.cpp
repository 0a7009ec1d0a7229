// The player's side: moving between boards, restart, the clock, completion and records, board
// lists, automatic solving, information, settings and the password command.

#include "shellfixture.h"

#include "board/mapwnd.h"
#include "collection/passworddigest.h"
#include "resources/commandids.h"
#include "settings/cleardlg.h"
#include "settings/dialogids.h"
#include "settings/infoeditdlg.h"
#include "settings/listdlg.h"
#include "settings/newpassworddlg.h"
#include "settings/passworddlg.h"
#include "settings/settings.h"
#include "settings/sorrydlg.h"
#include "toolkit/cp932.h"
#include "toolkit/propertysheet.h"
#include "toolkit/reportlist.h"
#include "toolkit/statusbar.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString Abandon = QStringLiteral("この面を中断します。");
const QString RestartQuestion = QStringLiteral("この問題を最初からやり直しますか？");
const QString TimeTrialWarning =
    QStringLiteral("\" ﾀｲﾑﾄﾗｲｱﾙ ﾓｰﾄﾞ \" を選択すると\n全ての答えが消去されます。");

// 2001-02-03 04:05:06 local time, the moment the tests' clock starts at.
const std::int64_t Start = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)).toSecsSinceEpoch();

// What the clear dialog saw and how it was answered.
struct ClearSeen
{
    QString Caption;
    std::string Offered;
};

std::function<int(CDialog &)> enterName(const QString &name, ClearSeen *seen = nullptr,
                                        int button = IDOK)
{
    return [=](CDialog &dialog) -> int {
        auto *clear = dynamic_cast<CClearDlg *>(&dialog);
        EXPECT_NE(clear, nullptr) << dialog.metaObject()->className();
        if (!clear)
            return IDCANCEL;
        if (seen) {
            seen->Caption = dialog.windowTitle();
            seen->Offered = toCp932(dialog.Control<QLineEdit>(Idc::Name)->text());
        }
        dialog.Control<QLineEdit>(Idc::Name)->setText(name);
        if (button == IDOK)
            dialog.PressOK();
        else
            dialog.PressCancel();
        return button;
    };
}

class PlayTest : public ShellTest
{
protected:
    PlayTest()
    {
        m_window->SetClock([this] { return m_now; });
    }

    QString OpenBoards(const std::vector<BoardSpec> &boards, const QString &name = "play.kelro")
    {
        const QString path = WriteCollectionFile(name, boards);
        m_window->OpenPath(path);
        return path;
    }

    // Fills the one empty cell of a board cut from the solution.
    void Complete()
    {
        const CKelroMap *map = m_window->GetBoard()->GetMap();
        ASSERT_NE(map, nullptr);
        for (int cell = 0; cell < CellCount; ++cell) {
            if (map->GetNumber(cell) == 0) {
                Play(cell);
                return;
            }
        }
    }

    const CKelroInfo &Info() const { return *m_window->GetCurInfo(); }

    std::int64_t m_now = Start;
};

TEST_F(PlayTest, TimeTrialClockStartsWithTheFirstMoveAndCountsInThePane)
{
    theSettings.SaveMode(TimeTrial);
    OpenBoards({{PuzzleWithout({0, 1}), "timed"}});
    EXPECT_FALSE(m_window->IsClockRunning());
    m_now += 7;
    Play(0);
    ASSERT_TRUE(m_window->IsClockRunning());
    EXPECT_EQ(m_window->timerRequests, (std::vector<std::pair<int, int>>{
                                           {CMainWnd::ClockTimerId, CMainWnd::ClockInterval}}));
    EXPECT_EQ(m_window->GetClockStart(), Start + 7);
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Touched);

    const struct
    {
        int elapsed;
        const char *shown;
    } ticks[] = {{1, "経過時間 00:01"},
                 {2, "経過時間 00:02"},
                 {3599, "経過時間 59:59"},
                 {3600, "経過時間 01:00:00"},
                 {3 * 3600 + 62, "経過時間 03:01:02"}};
    for (const auto &tick : ticks) {
        m_now = Start + 7 + tick.elapsed;
        m_window->Tick(CMainWnd::ClockTimerId);
        EXPECT_EQ(Pane(2), QString::fromUtf8(tick.shown));
        const QLabel *pane = m_window->StatusBar()->Pane(2);
        EXPECT_GE(pane->contentsRect().width(), pane->fontMetrics().horizontalAdvance(Pane(2)))
            << "the clock is never cut";
    }
    // A second move does not restart the clock.
    m_window->GetCurEntry()->GetMap()->SetNumber(0, 0);
    Play(0);
    EXPECT_EQ(m_window->GetClockStart(), Start + 7);
    m_window->StopClock(false);
    EXPECT_EQ(Pane(2), QString());
}

TEST_F(PlayTest, ClockRunsOnlyInTimeTrial)
{
    OpenBoards({{PuzzleWithout({0, 1}), "untimed"}});
    Play(0);
    EXPECT_FALSE(m_window->IsClockRunning());
    EXPECT_TRUE(m_window->timerRequests.empty());
}

TEST_F(PlayTest, LeavingARunningBoardNeedsConsent)
{
    theSettings.SaveMode(TimeTrial);
    OpenBoards({{PuzzleWithout({0, 1}), "b1"}, {PuzzleWithout({2, 3}), "b2"}});
    Play(0);
    m_script.AnswerMessageBox(IDCANCEL);
    Run(Cmd::NextBoard);
    EXPECT_EQ(LastMessage().Text, Abandon);
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1*|b2");
    EXPECT_TRUE(m_window->IsClockRunning());

    m_script.AnswerMessageBox(IDOK);
    QTest::keyClick(m_window->GetBoard(), Qt::Key_N, Qt::ControlModifier);
    Pump();
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1|b2*");
    EXPECT_FALSE(m_window->IsClockRunning());
    // Every board shown in time trial starts from its givens: b1 lost its move.
    Run(Cmd::PreviousBoard);
    EXPECT_EQ(m_script.MessageBoxes().size(), 2u) << "no clock, no question";
    EXPECT_EQ(m_window->GetBoard()->GetMap()->GetNumber(0), 0);
}

TEST_F(PlayTest, RestartAsksThenClearsTheAnswersAndStopsTheClockWithoutAbandonQuestion)
{
    theSettings.SaveMode(TimeTrial);
    OpenBoards({{PuzzleWithout({0, 1}), "b1"}});
    Play(0);
    m_script.AnswerMessageBox(IDNO);
    Run(Cmd::Restart);
    EXPECT_EQ(m_window->GetBoard()->GetMap()->GetNumber(0), Solution[0] - '0');
    EXPECT_TRUE(m_window->IsClockRunning());

    m_script.AnswerMessageBox(IDYES);
    Run(Cmd::Restart);
    EXPECT_EQ(MessageTexts(), (std::vector<QString>{RestartQuestion, RestartQuestion}));
    EXPECT_EQ(LastMessage().Icon, MsgIcon::Question);
    EXPECT_EQ(m_window->GetBoard()->GetMap()->GetNumber(0), 0);
    EXPECT_FALSE(m_window->IsClockRunning());
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Touched);

    m_now += 100;
    Play(0);
    EXPECT_EQ(m_window->GetClockStart(), Start + 100) << "the next move starts from zero";
    m_window->StopClock(false);
}

// One completion: the save mode, the standing record and what the player answers.
struct Completion
{
    const char *Name;
    bool Timed;
    const char *StandingSolver; // empty: no record
    std::uint32_t StandingTime;
    int Measured;        // seconds from the first move to the last
    const char *Dialog;  // "clear", "record", "sorry" or "" for none
    const char *Entered; // name typed into the clear dialog; empty: the dialog cancelled
    const char *SolverAfter;
    std::uint32_t TimeAfter;
    const char *Pane;
};

class CompletionTest : public PlayTest, public testing::WithParamInterface<Completion>
{};

TEST_P(CompletionTest, RecordsByTheRules)
{
    const Completion &c = GetParam();
    theSettings.SaveMode(c.Timed ? TimeTrial : SaveAll);
    theSettings.SetFlag(AutoSave, 0);
    const std::uint32_t standingDate = std::uint32_t(Start - 86400 * 30);
    OpenBoards({{PuzzleWithout({0, 1}),
                 "board",
                 {},
                 c.StandingSolver,
                 c.StandingTime,
                 *c.StandingSolver ? standingDate : 0u}});
    Play(0);
    m_now += c.Measured;

    const std::string dialog = c.Dialog;
    ClearSeen seen;
    CSorryDlg *sorry = nullptr;
    std::string sorryTexts;
    if (dialog == "clear" || dialog == "record")
        m_script.AnswerDialog(
            enterName(QString::fromUtf8(c.Entered), &seen, *c.Entered ? IDOK : IDCANCEL));
    if (dialog == "sorry")
        m_script.AnswerDialog([&](CDialog &d) {
            sorry = dynamic_cast<CSorryDlg *>(&d);
            if (sorry)
                sorryTexts = sorry->m_strThisTime + " " + sorry->m_strLastTime + " " +
                             fromCp932(sorry->m_strLastSolver).toStdString();
            d.PressOK();
            return IDOK;
        });
    Play(1);

    EXPECT_TRUE(m_window->GetBoard()->GetMap()->IsComplete());
    EXPECT_FALSE(m_window->IsClockRunning());
    EXPECT_EQ(m_script.Dialogs().size(), dialog.empty() ? 0u : 1u);
    if (dialog == "clear") {
        EXPECT_EQ(seen.Caption, QStringLiteral("クリア !!!"));
    }
    if (dialog == "record") {
        EXPECT_EQ(seen.Caption, QStringLiteral("記録更新 !!!"));
    }
    if (dialog == "sorry") {
        EXPECT_NE(sorry, nullptr);
        const QString thisTime =
            QTime(0, 0).addSecs(c.Measured).toString(QStringLiteral("hh:mm:ss"));
        EXPECT_EQ(sorryTexts, thisTime.toStdString() + " 00:06:00 先輩");
    }
    EXPECT_EQ(fromCp932(Info().Solver).toStdString(), c.SolverAfter);
    EXPECT_EQ(Info().SolvingTime, c.TimeAfter);
    const bool recorded = *c.Entered && dialog != "sorry" && dialog != "";
    EXPECT_EQ(Info().SolvedDate,
              recorded ? std::uint32_t(m_now) : (*c.StandingSolver ? standingDate : 0u));
    EXPECT_EQ(m_window->GetLastSolver(), recorded ? Cp932(c.Entered) : std::string());
    EXPECT_EQ(Pane(2), QString::fromUtf8(c.Pane));
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Recorded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompletionTest,
    testing::Values(
        Completion{"untimed_first", false, "", 86400, 50, "clear", "太郎", "太郎", 86400,
                   "ｸﾘｱ: 2001/02/03"},
        Completion{"untimed_again", false, "先輩", 86400, 50, "", "", "先輩", 86400,
                   "ｸﾘｱ: 2001/01/04"},
        Completion{"untimed_cancelled", false, "", 86400, 50, "clear", "", "", 86400, ""},
        Completion{"timed_first", true, "", 86400, 330, "record", "太郎", "太郎", 330,
                   "記録 00:05:30"},
        Completion{"timed_beats", true, "先輩", 360, 330, "record", "太郎", "太郎", 330,
                   "記録 00:05:30"},
        Completion{"timed_ties", true, "先輩", 360, 360, "sorry", "", "先輩", 360, "記録 00:06:00"},
        Completion{"timed_loses", true, "先輩", 360, 361, "sorry", "", "先輩", 360,
                   "記録 00:06:00"},
        Completion{"timed_beats_untimed", true, "先輩", 86400, 86399, "record", "太郎", "太郎",
                   86399, "記録 23:59:59"},
        Completion{"timed_cancelled", true, "", 86400, 330, "record", "", "", 86400, ""}),
    [](const testing::TestParamInfo<Completion> &info) { return std::string(info.param.Name); });

TEST_F(PlayTest, TheLastSolversNameIsOfferedAgain)
{
    theSettings.SetFlag(AutoSave, 0);
    OpenBoards({{PuzzleWithout({0}), "b1"}, {PuzzleWithout({0}), "b2"}});
    m_script.AnswerDialog(enterName(QStringLiteral("花子")));
    Complete();
    Run(Cmd::NextBoard);
    ClearSeen seen;
    m_script.AnswerDialog(enterName(QStringLiteral("花子"), &seen));
    Complete();
    EXPECT_EQ(seen.Offered, Cp932("花子"));
}

TEST_F(PlayTest, RefusedTimerMakesTheCompletionUntimed)
{
    theSettings.SaveMode(TimeTrial);
    theSettings.SetFlag(AutoSave, 0);
    m_window->refuseTimers = true;
    OpenBoards({{PuzzleWithout({0}), "b1"}});
    ClearSeen seen;
    m_script.AnswerDialog(enterName(QStringLiteral("太郎"), &seen));
    Complete();
    EXPECT_FALSE(m_window->IsClockRunning());
    EXPECT_EQ(m_window->GetClockStart(), 0);
    EXPECT_EQ(seen.Caption, QStringLiteral("クリア !!!"));
    EXPECT_EQ(Info().SolvingTime, 86400u);
}

TEST_F(PlayTest, AutoSaveWritesTheRecordToTheFile)
{
    const QString path = OpenBoards({{PuzzleWithout({0}), "b1"}});
    m_script.AnswerDialog(enterName(QStringLiteral("太郎")));
    Complete();
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Unchanged);
    const CollectionRead saved =
        ReadCollection(ReadFile(path).toStdString(), BoardSaveMode::SaveAll);
    ASSERT_NE(saved.Arc, nullptr);
    EXPECT_EQ(saved.Arc->GetFirst()->GetInfo()->Solver, Cp932("太郎"));
    EXPECT_TRUE(saved.Arc->GetFirst()->GetMap()->IsComplete());
}

TEST_F(PlayTest, AutoSaveOfATextCollectionAsksForAName)
{
    QByteArray text = ">\n";
    const std::string puzzle = PuzzleWithout({0});
    for (int row = 0; row < 9; ++row)
        text += QByteArray::fromStdString(puzzle.substr(size_t(row) * 9, 9)) + "\n";
    m_window->OpenPath(WriteFile(QStringLiteral("typed.txt"), text));
    m_script.AnswerDialog(IDCANCEL);
    m_script.AnswerFileDialog(Path(QStringLiteral("typed")));
    Complete();
    EXPECT_EQ(m_script.FileDialogs().front().FileName, QStringLiteral("typed.kelro"));
    EXPECT_EQ(m_window->GetPathName(), Path(QStringLiteral("typed.kelro")));
    EXPECT_FALSE(ReadFile(Path(QStringLiteral("typed.kelro"))).isEmpty());
}

TEST_F(PlayTest, AutomaticSolvingOfAProtectedCollectionNeedsThePassword)
{
    auto arc = MakeCollection({{PuzzleWithout({0, 1, 2}), "locked"}});
    arc->SetPasswordDigest(CPasswordDigest::Create("kagi", 1000));
    const std::string bytes = WriteCollection(*arc, BoardSaveMode::SaveAll);
    m_window->OpenPath(WriteFile(QStringLiteral("locked.kelro"),
                                 QByteArray(bytes.data(), qsizetype(bytes.size()))));

    m_script.AnswerDialog([](CDialog &dialog) {
        dialog.Control<QLineEdit>(Idc::PasswordEdit)->setText(QStringLiteral("nope"));
        dialog.PressOK();
        return IDOK;
    });
    m_script.AnswerMessageBox(IDOK);
    QTest::keyClick(m_window->GetBoard(), Qt::Key_A, Qt::ControlModifier);
    Pump();
    EXPECT_EQ(LastMessage().Text, QStringLiteral("パスワードが違います"));
    EXPECT_FALSE(m_window->GetBoard()->GetMap()->IsComplete());

    m_script.AnswerDialog([](CDialog &dialog) {
        dialog.Control<QLineEdit>(Idc::PasswordEdit)->setText(QStringLiteral("kagi"));
        dialog.PressOK();
        return IDOK;
    });
    Run(Cmd::SolveAutomatically);
    EXPECT_TRUE(m_window->GetBoard()->GetMap()->IsComplete());
    EXPECT_TRUE(m_script.Dialogs().size() == 2u);
}

TEST_F(PlayTest, WrongPasswordInTimeTrialRestartsTheAbandonedBoard)
{
    theSettings.SaveMode(TimeTrial);
    auto arc = MakeCollection({{PuzzleWithout({0, 1, 2}), "locked"}});
    arc->SetPasswordDigest(CPasswordDigest::Create("kagi", 1000));
    const std::string bytes = WriteCollection(*arc, BoardSaveMode::SaveAll);
    m_window->OpenPath(WriteFile(QStringLiteral("locked.kelro"),
                                 QByteArray(bytes.data(), qsizetype(bytes.size()))));
    Play(0);
    m_script.AnswerMessageBox(IDOK); // abandon
    m_script.AnswerDialog(IDCANCEL); // no password
    Run(Cmd::SolveAutomatically);
    EXPECT_FALSE(m_window->IsClockRunning());
    EXPECT_EQ(m_window->GetBoard()->GetMap()->GetNumber(0), 0);
}

TEST_F(PlayTest, SolvingBoardListMovesToTheChosenBoard)
{
    OpenBoards(
        {{PuzzleWithout({0}), "b1"}, {PuzzleWithout({1}), "b2"}, {PuzzleWithout({2}), "b3"}});
    m_script.AnswerDialog([](CDialog &dialog) {
        auto &list = dynamic_cast<CListDlg &>(dialog);
        EXPECT_EQ(list.m_pEntry->GetPosition(), 1);
        list.m_pEntry = list.m_pArc->GetLast();
        return IDOK;
    });
    QTest::keyClick(m_window->GetBoard(), Qt::Key_L, Qt::ControlModifier);
    Pump();
    EXPECT_EQ(m_script.Dialogs(), std::vector<QString>{QStringLiteral("CListDlg")});
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1|b2|b3*");
    EXPECT_EQ(Pane(1), QStringLiteral("b3"));
    EXPECT_EQ(m_window->GetBoard()->GetMap(), m_window->GetCurEntry()->GetMap());
}

TEST_F(PlayTest, EditingBoardListRefreshesTheBoardAndPanesEvenForTheSameBoard)
{
    OpenBoards({{PuzzleWithout({0}), "b1", {}, "先輩", 100, 1000}, {PuzzleWithout({1}), "b2"}});
    Run(Cmd::ToggleEditing);
    EXPECT_EQ(Pane(2), QStringLiteral("記録 00:01:40"));
    m_script.AnswerDialog([](CDialog &dialog) {
        // The organiser cleared every record and renamed the board.
        auto &list = dynamic_cast<CBoardListDlg &>(dialog);
        for (CKelro *entry = list.m_pArc->GetFirst(); entry; entry = entry->GetNext())
            entry->GetInfo()->ClearRecord();
        list.m_pArc->GetFirst()->GetInfo()->Comment = "renamed";
        return IDCANCEL;
    });
    Run(Cmd::BoardList);
    EXPECT_EQ(m_script.Dialogs(), std::vector<QString>{QStringLiteral("CListEditDlg")});
    EXPECT_EQ(Pane(1), QStringLiteral("renamed"));
    EXPECT_EQ(Pane(2), QString());
}

// The board shown is deleted in the organiser while the main window is resized and repainted
// behind it: the board window still draws that board, which must stay alive until the list closes.
TEST_F(PlayTest, BoardDeletedInTheOrganiserIsNeverDrawnOnceDestroyed)
{
    theSettings.Flags &= ~ConfirmDelete;
    OpenBoards(
        {{PuzzleWithout({0}), "b1"}, {PuzzleWithout({1}), "b2"}, {PuzzleWithout({2}), "b3"}});
    Run(Cmd::NextBoard);
    Run(Cmd::ToggleEditing);
    ASSERT_EQ(Pane(1), QStringLiteral("b2"));
    m_script.AnswerDialog([this](CDialog &dialog) {
        dialog.Control<QPushButton>(Idc::DeleteBoard)->click();
        m_window->resize(m_window->size() + QSize(40, 30));
        m_window->repaint();
        QApplication::processEvents();
        m_window->GetBoard()->repaint();
        return IDOK;
    });
    Run(Cmd::BoardList);
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1|b3*");
    EXPECT_EQ(m_window->GetBoard()->GetMap(), m_window->GetCurEntry()->GetMap());
    EXPECT_EQ(Pane(1), QStringLiteral("b3"));
    m_window->resize(m_window->size() - QSize(40, 30));
    m_window->repaint();
}

TEST_F(PlayTest, InformationShowsTheRecordAndEditingWritesTheCollectionText)
{
    OpenBoards({{PuzzleWithout({0}), "b1", {}, "先輩", 86400, 1000}});
    m_script.AnswerDialog([](CDialog &dialog) {
        EXPECT_STREQ(dialog.metaObject()->className(), "CInfoDlg");
        return IDOK;
    });
    Run(Cmd::Information);
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Unchanged);

    Run(Cmd::ToggleEditing);
    m_script.AnswerDialog(IDCANCEL);
    Run(Cmd::EditInformation);
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Unchanged);

    m_script.AnswerDialog([](CDialog &dialog) {
        dialog.Control<QPlainTextEdit>(Idc::FileInfo)->setPlainText(QStringLiteral("新しい説明"));
        dialog.PressOK();
        return IDOK;
    });
    Run(Cmd::EditInformation);
    EXPECT_EQ(fromCp932(m_window->GetCollection()->GetFileInfo()), QStringLiteral("新しい説明"));
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);
}

// Picks a save mode on the settings sheet's first page and presses OK (or Cancel).
std::function<int(CDialog &)> chooseSaveMode(int mode, bool ok = true)
{
    return [=](CDialog &dialog) {
        const int radios[] = {Idc::SaveAllRadio, Idc::SaveCompletedRadio, Idc::TimeTrialRadio};
        if (auto *radio = FindControl<QRadioButton>(&dialog, radios[mode]))
            radio->setChecked(true);
        else
            ADD_FAILURE() << "no save mode radio button";
        if (ok)
            dialog.PressOK();
        else
            dialog.PressCancel();
        return ok ? IDOK : IDCANCEL;
    };
}

// The board window reads no settings: the main window hands it the aids and colours chosen.
TEST_F(PlayTest, SettingsSheetHandsTheBoardItsNewAidsAndColours)
{
    OpenBoards({{PuzzleWithout({0, 1}), "b1"}});
    ASSERT_FALSE(m_window->GetBoard()->GetOptions().DisableIllegal);
    m_script.AnswerDialog([](CDialog &dialog) {
        auto &sheet = dynamic_cast<CPropertySheet &>(dialog);
        for (const auto &[page, id] :
             {std::pair{1, Idc::DisableIllegalCheck}, std::pair{2, Idc::DarkColorsButton}}) {
            sheet.SetActivePage(page);
            if (auto *button = sheet.GetPage(page)->Control<QAbstractButton>(id))
                button->click();
            else
                ADD_FAILURE() << "no control " << id;
        }
        dialog.PressOK();
        return IDOK;
    });
    Run(Cmd::Settings);
    EXPECT_TRUE(m_window->GetBoard()->GetOptions().DisableIllegal);
    const QImage shot = m_window->GetBoard()->grab().toImage();
    EXPECT_EQ(fromQColor(shot.pixelColor(1, 1)), DarkColors[0]);
}

TEST_F(PlayTest, ChoosingTimeTrialWarnsAndCancelReopensTheSheet)
{
    OpenBoards({{PuzzleWithout({0, 1}), "b1"}});
    Play(0);
    m_script.AnswerDialog(chooseSaveMode(TimeTrial));
    m_script.AnswerMessageBox(IDCANCEL);
    m_script.AnswerDialog(chooseSaveMode(TimeTrial));
    m_script.AnswerMessageBox(IDOK);
    Run(Cmd::Settings);
    EXPECT_EQ(m_script.Dialogs().size(), 2u);
    EXPECT_EQ(MessageTexts(), (std::vector<QString>{TimeTrialWarning, TimeTrialWarning}));
    EXPECT_EQ(LastMessage().Icon, MsgIcon::Exclamation);
    EXPECT_EQ(LastMessage().Buttons, MsgButtons::OKCancel);
    EXPECT_EQ(theSettings.SaveMode(-1), TimeTrial);
    EXPECT_EQ(m_window->GetBoard()->GetMap()->GetNumber(0), 0) << "the board restarts";
}

TEST_F(PlayTest, CancelOnTheTimeTrialWarningRestoresTheModeSetBefore)
{
    theSettings.SaveMode(SaveCompleted);
    OpenBoards({{PuzzleWithout({0, 1}), "b1"}});
    Play(0);
    m_script.AnswerDialog(chooseSaveMode(TimeTrial));
    m_script.AnswerMessageBox(IDCANCEL);
    m_script.AnswerDialog([](CDialog &dialog) {
        EXPECT_TRUE(FindControl<QRadioButton>(&dialog, Idc::SaveCompletedRadio)->isChecked());
        dialog.PressCancel();
        return IDCANCEL;
    });
    Run(Cmd::Settings);
    EXPECT_EQ(theSettings.SaveMode(-1), SaveCompleted);
    EXPECT_NE(m_window->GetBoard()->GetMap()->GetNumber(0), 0) << "the answers stay";
}

// Returning to the abandoned board through the list must not bring back answers given on time
// that was never counted.
TEST_F(PlayTest, AbandonedBoardStartsOverEvenWhenTheListReturnsToIt)
{
    theSettings.SaveMode(TimeTrial);
    OpenBoards({{PuzzleWithout({0, 1}), "b1"}, {PuzzleWithout({2, 3}), "b2"}});
    Play(0);
    ASSERT_TRUE(m_window->IsClockRunning());
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerDialog(IDCANCEL);
    Run(Cmd::BoardList);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{Abandon});
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1*|b2");
    EXPECT_EQ(m_window->GetBoard()->GetMap()->GetNumber(0), 0);
    EXPECT_FALSE(m_window->IsClockRunning());
}

TEST_F(PlayTest, SettingsInTimeTrialAskToAbandonTheRunningBoardFirst)
{
    theSettings.SaveMode(TimeTrial);
    OpenBoards({{PuzzleWithout({0, 1}), "b1"}});
    Play(0);
    m_script.AnswerMessageBox(IDCANCEL);
    Run(Cmd::Settings);
    EXPECT_TRUE(m_script.Dialogs().empty());
    EXPECT_TRUE(m_window->IsClockRunning());

    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerDialog(chooseSaveMode(SaveAll));
    Run(Cmd::Settings);
    EXPECT_EQ(theSettings.SaveMode(-1), SaveAll);
    EXPECT_FALSE(m_window->IsClockRunning());
}

TEST_F(PlayTest, PasswordCommandSetsAndRemovesThePassword)
{
    OpenBoards({{PuzzleWithout({0}), "b1"}});
    Run(Cmd::ToggleEditing);
    const auto typeNew = [](const char *text) {
        return [text](CDialog &dialog) {
            dialog.Control<QLineEdit>(Idc::PasswordEdit)->setText(QString::fromUtf8(text));
            dialog.Control<QLineEdit>(Idc::PasswordConfirm)->setText(QString::fromUtf8(text));
            dialog.PressOK();
            return IDOK;
        };
    };
    // An empty password on an open collection asks nothing and still counts as an edit.
    m_script.AnswerDialog(typeNew(""));
    Run(Cmd::Password);
    EXPECT_TRUE(m_script.MessageBoxes().empty());
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);
    EXPECT_EQ(m_window->GetCollection()->CheckPassword(), 0);

    m_script.AnswerDialog(typeNew("kagi"));
    Run(Cmd::Password);
    EXPECT_EQ(m_window->GetCollection()->CheckPassword("kagi"), 1);

    m_script.AnswerDialog(typeNew(""));
    m_script.AnswerMessageBox(IDNO);
    Run(Cmd::Password);
    EXPECT_EQ(LastMessage().Text, QStringLiteral("パスワードを削除しますか？"));
    EXPECT_EQ(m_window->GetCollection()->CheckPassword(), 1);

    m_script.AnswerDialog(typeNew(""));
    m_script.AnswerMessageBox(IDYES);
    Run(Cmd::Password);
    EXPECT_EQ(m_window->GetCollection()->CheckPassword(), 0);

    m_script.AnswerDialog(IDCANCEL);
    Run(Cmd::Password);
    EXPECT_EQ(m_script.Dialogs().size(), 5u);
}

} // namespace
