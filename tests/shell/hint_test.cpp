// Hints and the check of the entries in the real window: the step shown whole in the hint pane
// and in short in the status bar, then carried out, wrong entries marked, notes narrowed, the
// window's size kept, and the time-trial question.

#include "shellfixture.h"

#include "board/mapwnd.h"
#include "collection/passworddigest.h"
#include "resources/commandids.h"
#include "settings/settings.h"
#include "shell/hintpane.h"
#include "toolkit/statusbar.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// No single anywhere by the rules alone: the easiest step removes the 3s of column 1 outside
// box 1 (cells 54 and 63).
constexpr const char *PointingBoard =
    "109036507067051009054790160795314080003060791618927354076089410001670900902140070";

class HintTest : public ShellTest
{
protected:
    CMapWnd *Board() const { return m_window->GetBoard(); }
    const CKelroMap &Map() const { return *Board()->GetMap(); }
    const CHintPane &HintPane() const { return *m_window->GetHintPane(); }
    bool HintPaneShown() const { return HintPane().isVisible(); }

    void Open(const std::vector<BoardSpec> &boards)
    {
        m_window->OpenPath(WriteCollectionFile("hint.kelro", boards));
        ASSERT_NE(Board()->GetMap(), nullptr);
    }
};

struct ProtectedAssist
{
    const char *Name;
    int Command;
};

class ProtectedAssistTest : public HintTest, public testing::WithParamInterface<ProtectedAssist>
{
protected:
    void OpenProtected()
    {
        std::string player(81, '0');
        player[0] = '3'; // wrong: marked by both
        auto arc = MakeCollection({{PuzzleWithout({0, 1, 2, 10}), "b1", player}});
        arc->SetPasswordDigest(CPasswordDigest::Create("kagi", 1000));
        const std::string bytes = WriteCollection(*arc, BoardSaveMode::SaveAll);
        m_window->OpenPath(WriteFile(QStringLiteral("protected.kelro"),
                                     QByteArray(bytes.data(), qsizetype(bytes.size()))));
        ASSERT_NE(Board()->GetMap(), nullptr);
    }
};

} // namespace

TEST_F(HintTest, FirstPressShowsTheStepAndTheSecondPlacesIt)
{
    Open({{PuzzleWithout({0, 1}), "b1"}});
    ASSERT_TRUE(MenuItem(Cmd::Hint).Enabled);
    ASSERT_TRUE(Run(Cmd::Hint));
    EXPECT_TRUE(HintPaneShown());
    EXPECT_EQ(HintPane().Heading(), QStringLiteral("【残りひとマス】　難易度 1.0"));
    EXPECT_EQ(HintPane().Text(),
              QStringLiteral("第1列で空いているのはこのマスだけです。入るのは 5 です"));
    EXPECT_TRUE(Board()->GetMarks().Step[0]);
    EXPECT_TRUE(Board()->GetMarks().Unit[9]) << "the cell's column is shown";
    EXPECT_EQ(Map().GetNumber(0), 0);

    ASSERT_TRUE(Run(Cmd::Hint));
    EXPECT_EQ(Map().GetNumber(0), 5);
    EXPECT_TRUE(Board()->GetMarks().IsEmpty());
    EXPECT_EQ(Pane(0), QStringLiteral(" "));
    EXPECT_FALSE(HintPaneShown());
    EXPECT_TRUE(MenuItem(Cmd::Undo).Enabled) << "the placed digit is a move";
    ASSERT_TRUE(Run(Cmd::Undo));
    EXPECT_EQ(Map().GetNumber(0), 0);
}

TEST_F(HintTest, EliminationsWithoutNotesAreShownAndRemembered)
{
    Open({{PointingBoard, "b1"}});
    ASSERT_TRUE(Run(Cmd::Hint));
    EXPECT_TRUE(Pane(0).startsWith(QStringLiteral("【締め出し】"))) << Pane(0).toStdString();
    const CBoardMarks &marks = Board()->GetMarks();
    EXPECT_EQ(marks.Struck[54], 1u << 2);
    EXPECT_NE(marks.Candidates[54] & (1u << 2), 0);
    ASSERT_TRUE(Run(Cmd::Hint)); // carried out: nothing to see but the next step differs
    ASSERT_TRUE(Run(Cmd::Hint));
    EXPECT_EQ(Board()->GetMarks().Struck[54], 0u);
    EXPECT_FALSE(Map().HasNotes()) << "the player's notes are left alone";
}

TEST_F(HintTest, PaneShowsTheWholeExplanationAndTheStatusBarAShortForm)
{
    Open({{PointingBoard, "b1"}});
    ASSERT_TRUE(Run(Cmd::Hint));
    const QString whole = QStringLiteral(
        "第1ワクで 3 が入るのは第1列のマスだけです。第1列のほかのマスには 3 は入りません");
    ASSERT_TRUE(HintPaneShown());
    EXPECT_EQ(HintPane().Heading(), QStringLiteral("【締め出し】　難易度 2.6"));
    EXPECT_EQ(HintPane().Text(), whole);
    const QLabel *hintLabel = HintPane().findChild<QLabel *>(QStringLiteral("HintText"));
    ASSERT_NE(hintLabel, nullptr);
    EXPECT_TRUE(hintLabel->isVisible());
    EXPECT_GE(hintLabel->height(), 2 * hintLabel->fontMetrics().lineSpacing())
        << "room for the text in two lines or more";

    // The status pane keeps its width: the text is cut short there and whole in its tooltip.
    const QLabel *status = m_window->StatusBar()->Pane(0);
    EXPECT_EQ(status->width(), CMainWnd::PromptPaneWidth);
    EXPECT_TRUE(Pane(0).startsWith(QStringLiteral("【締め出し】第1ワクで 3 が")));
    EXPECT_TRUE(Pane(0).endsWith(QChar(0x2026))) << Pane(0).toStdString();
    EXPECT_LE(status->fontMetrics().horizontalAdvance(Pane(0)), status->width());
    EXPECT_EQ(status->toolTip(), QStringLiteral("【締め出し】") + whole);
}

TEST_F(HintTest, HintsNeverResizeTheWindowAndThePaneGoesWithTheHint)
{
    Open({{PointingBoard, "b1"}});
    m_script.AnswerDialog(IDCANCEL); // the name dialog at the end
    const QSize size = m_window->size();
    const QSize boardAlone = Board()->size();
    QSize boardWithPane;
    int steps = 0;
    while (!Map().IsComplete() && steps < 200) {
        ASSERT_TRUE(Run(Cmd::Hint)) << steps;
        EXPECT_TRUE(HintPaneShown()) << steps;
        EXPECT_EQ(m_window->size(), size) << steps;
        // Texts of every length, one pane: the board keeps the same room beside it.
        if (steps == 0)
            boardWithPane = Board()->size();
        EXPECT_EQ(Board()->size(), boardWithPane) << steps;
        ASSERT_TRUE(Run(Cmd::Hint));
        EXPECT_FALSE(HintPaneShown()) << "carried out: " << steps;
        EXPECT_EQ(m_window->size(), size) << steps;
        EXPECT_EQ(Board()->size(), boardAlone) << steps;
        ++steps;
    }
    EXPECT_LT(boardWithPane.height(), boardAlone.height());
    EXPECT_TRUE(Map().IsComplete());
    EXPECT_GT(steps, 10);
}

// In a window wider than high the board has room on its sides: the pane goes there and the board
// keeps its size; made narrow, the window takes the pane below the board.
TEST_F(HintTest, PaneStandsBesideTheBoardInAWideWindow)
{
    m_window->resize(1000, 640);
    Open({{PointingBoard, "b1"}});
    Pump();
    const int cellSize = Board()->GetCellSize();
    ASSERT_TRUE(Run(Cmd::Hint));
    Pump();
    EXPECT_EQ(m_window->dockWidgetArea(m_window->GetHintPane()), Qt::RightDockWidgetArea);
    EXPECT_EQ(Board()->GetCellSize(), cellSize);
    EXPECT_EQ(m_window->size(), QSize(1000, 640));

    m_window->resize(600, 640);
    Pump();
    EXPECT_TRUE(HintPaneShown());
    EXPECT_EQ(m_window->dockWidgetArea(m_window->GetHintPane()), Qt::BottomDockWidgetArea);
    EXPECT_EQ(m_window->size(), QSize(600, 640));
}

TEST_F(HintTest, PaneGoesAtTheNextMoveAndAtUndo)
{
    Open({{PointingBoard, "b1"}});
    ASSERT_TRUE(Run(Cmd::Hint));
    QTest::keyClick(Board(), Qt::Key_Right); // shows the cursor on cell 0, a given
    QTest::keyClick(Board(), Qt::Key_Right);
    QTest::keyClick(Board(), '2');
    Pump();
    EXPECT_FALSE(HintPaneShown()) << "a move";
    EXPECT_EQ(Pane(0), QStringLiteral(" "));

    ASSERT_TRUE(Run(Cmd::Hint));
    ASSERT_TRUE(HintPaneShown());
    ASSERT_TRUE(Run(Cmd::Undo));
    EXPECT_FALSE(HintPaneShown()) << "undo";
    EXPECT_TRUE(Board()->GetMarks().IsEmpty());
    EXPECT_EQ(Pane(0), QStringLiteral(" "));
}

TEST_F(HintTest, EliminationsLeaveThePlayersNotesUndoably)
{
    Open({{PointingBoard, "b1"}});
    Board()->GetMap()->FillNotesFromCandidates();
    ASSERT_NE(Map().GetNotes(54) & (1 << 2), 0);
    ASSERT_TRUE(Run(Cmd::Hint));
    ASSERT_TRUE(Run(Cmd::Hint));
    EXPECT_EQ(Map().GetNotes(54) & (1 << 2), 0);
    EXPECT_EQ(Map().GetNotes(63) & (1 << 2), 0);
    ASSERT_TRUE(Run(Cmd::Undo));
    EXPECT_NE(Map().GetNotes(54) & (1 << 2), 0);
}

TEST_F(HintTest, WrongEntriesComeBeforeAnyStep)
{
    std::string player(81, '0');
    player[0] = '3'; // the solution has 5 here
    Open({{PuzzleWithout({0, 1, 2, 10}), "b1", player}});
    ASSERT_TRUE(Run(Cmd::Hint));
    EXPECT_TRUE(Board()->GetMarks().Mistakes[0]);
    EXPECT_TRUE(HintPane().Heading().isEmpty());
    EXPECT_EQ(HintPane().Text(), QStringLiteral("間違った数字が 1 個あります。先に直してください"));
    EXPECT_EQ(Map().GetNumber(0), 3) << "nothing is placed";
}

TEST_F(HintTest, CheckMarksMistakesUntilTheNextMove)
{
    std::string player(81, '0');
    player[0] = '3';
    player[1] = '3'; // right
    Open({{PuzzleWithout({0, 1, 2, 10}), "b1", player}});
    ASSERT_TRUE(Run(Cmd::Hint)); // a hint first: the check takes its place
    ASSERT_TRUE(HintPaneShown());
    ASSERT_TRUE(Run(Cmd::CheckEntries));
    EXPECT_EQ(Pane(0), QStringLiteral("間違った数字が 1 個あります"));
    EXPECT_EQ(HintPane().Heading(), QStringLiteral("答え合わせ"));
    EXPECT_EQ(HintPane().Text(), QStringLiteral("間違った数字が 1 個あります"));
    EXPECT_TRUE(Board()->GetMarks().Mistakes[0]);
    EXPECT_FALSE(Board()->GetMarks().Mistakes[1]);
    const QImage marked = Board()->grab().toImage();

    QTest::keyClick(Board(), Qt::Key_Right); // shows the cursor on cell 0
    QTest::keyClick(Board(), '5');
    Pump();
    EXPECT_TRUE(Board()->GetMarks().IsEmpty());
    EXPECT_NE(Board()->grab().toImage(), marked);
    ASSERT_TRUE(Run(Cmd::CheckEntries));
    EXPECT_EQ(Pane(0), QStringLiteral("間違いはありません"));
}

TEST_F(HintTest, CheckCannotJudgeABoardWithoutUniqueSolution)
{
    Open({{std::string(81, '0'), "b1"}});
    ASSERT_TRUE(Run(Cmd::CheckEntries));
    EXPECT_EQ(HintPane().Text(),
              QStringLiteral("この面は解がひとつに決まらないので、答え合わせができません"));
    EXPECT_EQ(m_window->StatusBar()->Pane(0)->toolTip(), HintPane().Text());
}

// A hint and the check both tell what the solution holds: like 自動で解く, they need the
// password of a protected collection, asked once for the collection.
TEST_P(ProtectedAssistTest, NeedsThePasswordOnce)
{
    OpenProtected();
    m_script.AnswerDialog(IDCANCEL);
    ASSERT_TRUE(Run(GetParam().Command));
    EXPECT_TRUE(Board()->GetMarks().IsEmpty()) << "nothing shown without the password";
    EXPECT_EQ(Pane(0), QStringLiteral(" "));

    m_script.AnswerDialog(TypePassword("nope"));
    m_script.AnswerMessageBox(IDOK);
    ASSERT_TRUE(Run(GetParam().Command));
    EXPECT_TRUE(Board()->GetMarks().IsEmpty());
    EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("パスワードが違います")});

    m_script.AnswerDialog(TypePassword("kagi"));
    ASSERT_TRUE(Run(GetParam().Command));
    EXPECT_FALSE(Board()->GetMarks().IsEmpty());
    for (const int command : {Cmd::Hint, Cmd::CheckEntries})
        ASSERT_TRUE(Run(command));
    EXPECT_EQ(m_script.Dialogs().size(), 3u) << "asked no more once the password was given";
}

INSTANTIATE_TEST_SUITE_P(Commands, ProtectedAssistTest,
                         testing::Values(ProtectedAssist{"Hint", Cmd::Hint},
                                         ProtectedAssist{"CheckEntries", Cmd::CheckEntries}),
                         [](const testing::TestParamInfo<ProtectedAssist> &info) {
                             return info.param.Name;
                         });

TEST_F(HintTest, TimeTrialAsksOnceAndThenRecordsNothing)
{
    theSettings.SaveMode(TimeTrial);
    theSettings.SetFlag(AutoSave, 0);
    Open({{PuzzleWithout({0}), "b1"}});
    m_script.AnswerMessageBox(IDCANCEL);
    ASSERT_TRUE(Run(Cmd::Hint));
    EXPECT_TRUE(Board()->GetMarks().IsEmpty()) << "cancelled: no hint";
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);

    m_script.AnswerMessageBox(IDOK);
    ASSERT_TRUE(Run(Cmd::Hint));
    ASSERT_TRUE(Run(Cmd::Hint)); // no second question; the digit completes the board
    EXPECT_EQ(m_script.MessageBoxes().size(), 2u);
    EXPECT_TRUE(Map().IsComplete());
    EXPECT_FALSE(m_window->GetCurInfo()->HasRecord());
    EXPECT_TRUE(m_script.Dialogs().empty()) << "no name dialog";
    EXPECT_FALSE(m_window->IsClockRunning());
}

TEST_F(HintTest, DisabledInEditingModeAndOnASolvedBoard)
{
    Open({{Solution, "b1"}});
    EXPECT_FALSE(MenuItem(Cmd::Hint).Enabled);
    EXPECT_FALSE(ButtonEnabled(Cmd::CheckEntries));
}
