// New puzzles on demand: the new-collection dialog, the progress window with its cancel, and a
// generated board inserted in the editor.

#include "shellfixture.h"

#include "board/mapwnd.h"
#include "model/cp932.h"
#include "model/solvers/grading.h"
#include "resources/commandids.h"
#include "settings/newcollectiondlg.h"
#include "settings/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class GenerateTest : public ShellTest
{
protected:
    // Answers the new-collection dialog with the level index, count and symmetry index.
    void AnswerNewCollection(int level, int count, int symmetry)
    {
        m_script.AnswerDialog([=](CDialog &dialog) {
            dialog.Control<QComboBox>(Idc::GenerateLevel)->setCurrentIndex(level);
            dialog.Control<QSpinBox>(Idc::GenerateCount)->setValue(count);
            dialog.Control<QRadioButton>(Idc::SymmetryPointRadio + symmetry)->click();
            return IDOK;
        });
    }

    // Boards without symmetry come fastest: the user waits in the progress window for one,
    // reads what it says and gives up with ｷｬﾝｾﾙ.
    void CancelOnceABoardIsMade()
    {
        m_cancel.setInterval(20);
        QObject::connect(&m_cancel, &QTimer::timeout, [this] {
            auto *progress = m_window->findChild<QProgressDialog *>();
            if (!progress || !progress->isVisible())
                return;
            m_progressShown = true;
            const QStringList lines = progress->labelText().split(u'\n');
            if (lines.first().contains(QStringLiteral("うち 0 面")))
                return;
            m_progressTitle = progress->windowTitle();
            m_progressText = lines.first();
            m_estimateText = lines.value(1);
            progress->findChild<QPushButton *>()->click();
            m_cancel.stop();
        });
        m_cancel.start();
    }

    std::string InfoText() const { return Cp932ToUtf8(m_window->GetCollection()->GetFileInfo()); }

    QTimer m_cancel;
    bool m_progressShown = false;
    QString m_progressTitle;
    QString m_progressText;
    QString m_estimateText;
};

} // namespace

TEST_F(GenerateTest, DialogOffersTheLevelsCountAndSymmetries)
{
    m_script.AnswerDialog([](CDialog &dialog) {
        auto *level = dialog.Control<QComboBox>(Idc::GenerateLevel);
        EXPECT_EQ(level->count(), 3);
        EXPECT_EQ(level->currentIndex(), 0);
        auto *count = dialog.Control<QSpinBox>(Idc::GenerateCount);
        EXPECT_EQ(count->value(), 10);
        EXPECT_EQ(count->minimum(), 1);
        EXPECT_EQ(count->maximum(), 100);
        EXPECT_TRUE(dialog.Control<QRadioButton>(Idc::SymmetryPointRadio)->isChecked());
        // No rating range unless asked for.
        EXPECT_FALSE(dialog.Control<QCheckBox>(Idc::GenerateRatingCheck)->isChecked());
        auto &newCollection = static_cast<CNewCollectionDlg &>(dialog);
        EXPECT_FALSE(newCollection.RatingLowBox()->isEnabled());
        EXPECT_FALSE(newCollection.RatingHighBox()->isEnabled());
        return IDCANCEL;
    });
    Run(Cmd::GenerateCollection);
    EXPECT_TRUE(m_script.AllAnswered());
    EXPECT_EQ(m_window->GetCollection(), nullptr);
}

TEST_F(GenerateTest, MakesANewUnsavedCollectionOfTheLevelAskedFor)
{
    AnswerNewCollection(1, 12, 1);
    Run(Cmd::GenerateCollection);
    CKelroArc *arc = m_window->GetCollection();
    ASSERT_NE(arc, nullptr);
    ASSERT_EQ(arc->GetCount(), 12);
    for (const CKelro *entry = arc->GetFirst(); entry; entry = entry->GetNext()) {
        const CKelroMap &board = *entry->GetMap();
        const PuzzleGrade grade = GradePuzzle(board);
        EXPECT_EQ(grade.Solutions, 1);
        EXPECT_EQ(grade.Level, LevelAutoSolve);
        for (int cell = 0; cell < 81; ++cell) {
            const int image = cell - cell % 9 + 8 - cell % 9;
            EXPECT_EQ(board.GetNumber(cell) != 0, board.GetNumber(image) != 0);
        }
    }
    EXPECT_EQ(Cp932ToUtf8(arc->GetFirst()->GetInfo()->Comment), "中級 第1問");
    EXPECT_EQ(m_window->GetCurEntry(), arc->GetFirst());
    EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Solving);
    EXPECT_EQ(m_window->GetPathName(), QString());
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("ケルロ - 新規 問題集"));
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);
    const std::string info = InfoText();
    EXPECT_NE(info.find("中級の問題集 (12問、左右対称)"), std::string::npos) << info;
    EXPECT_NE(info.find("--level 2 --count 12 --symmetry mirror --seed "), std::string::npos)
        << info;
}

TEST_F(GenerateTest, RatingRangeChoosesTheBoardsWithinTheLevel)
{
    m_script.AnswerDialog([](CDialog &dialog) {
        auto &newCollection = static_cast<CNewCollectionDlg &>(dialog);
        dialog.Control<QComboBox>(Idc::GenerateLevel)->setCurrentIndex(1);
        dialog.Control<QSpinBox>(Idc::GenerateCount)->setValue(3);
        dialog.Control<QCheckBox>(Idc::GenerateRatingCheck)->click();
        EXPECT_TRUE(newCollection.RatingLowBox()->isEnabled());
        newCollection.RatingLowBox()->setValue(4.0);
        newCollection.RatingHighBox()->setValue(4.5);
        // The upper end follows a lower end raised past it.
        newCollection.RatingLowBox()->setValue(4.7);
        EXPECT_DOUBLE_EQ(newCollection.RatingHighBox()->value(), 4.7);
        newCollection.RatingLowBox()->setValue(4.0);
        newCollection.RatingHighBox()->setValue(4.5);
        return IDOK;
    });
    Run(Cmd::GenerateCollection);
    CKelroArc *arc = m_window->GetCollection();
    ASSERT_NE(arc, nullptr);
    ASSERT_EQ(arc->GetCount(), 3);
    for (const CKelro *entry = arc->GetFirst(); entry; entry = entry->GetNext()) {
        EXPECT_EQ(GradePuzzle(*entry->GetMap()).Level, LevelAutoSolve);
        const int rating = RateByTechniques(*entry->GetMap()).Rating;
        EXPECT_GE(rating, 40);
        EXPECT_LE(rating, 45);
    }
    const std::string info = InfoText();
    EXPECT_NE(info.find("中級の問題集 (3問、点対称、難易度 4.0-4.5)"), std::string::npos) << info;
    EXPECT_NE(info.find("--symmetry point --seed "), std::string::npos) << info;
    EXPECT_NE(info.find(" --rating 4.0-4.5 で同じ問題集ができます"), std::string::npos) << info;
}

TEST_F(GenerateTest, AsksToSaveTheOpenCollectionFirst)
{
    m_window->OpenPath(WriteBoards(QStringLiteral("old.kelro"), 2));
    PostMessage(m_window.get(), 1127);
    Pump();
    AnswerNewCollection(0, 2, 0);
    m_script.AnswerMessageBox(IDNO);
    Run(Cmd::GenerateCollection);
    EXPECT_TRUE(m_script.AllAnswered());
    EXPECT_EQ(LastMessage().Text, QStringLiteral("ｹﾞｰﾑをﾌｧｲﾙに保存しますか？"));
    EXPECT_EQ(m_window->GetCollection()->GetCount(), 2);
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "初級 第1問*|初級 第2問");
}

// The top level takes long enough that the progress window shows; the window keeps painting
// and answering while the threads work.
TEST_F(GenerateTest, ProgressWindowCountsAndCancelKeepsTheBoardsMadeSoFar)
{
    m_window->OpenPath(WriteBoards(QStringLiteral("old.kelro"), 3));
    AnswerNewCollection(2, 100, 2);
    CancelOnceABoardIsMade();
    m_script.AnswerMessageBox(IDYES);
    Run(Cmd::GenerateCollection);
    EXPECT_TRUE(m_script.AllAnswered());
    EXPECT_EQ(m_progressTitle, QStringLiteral("問題を作っています"));
    EXPECT_TRUE(m_progressText.startsWith(QStringLiteral("100 面のうち ")))
        << m_progressText.toStdString();
    EXPECT_NE(m_estimateText, QString());
    EXPECT_TRUE(LastMessage().Text.startsWith(QStringLiteral("できあがった ")))
        << LastMessage().Text.toStdString();
    CKelroArc *arc = m_window->GetCollection();
    ASSERT_GE(arc->GetCount(), 1);
    EXPECT_LT(arc->GetCount(), 100);
    EXPECT_EQ(GradePuzzle(*arc->GetFirst()->GetMap()).Level, LevelBeyondAutoSolve);
    const std::string info = InfoText();
    EXPECT_NE(info.find("上級の問題集 (" + std::to_string(arc->GetCount()) + "問、対称なし)"),
              std::string::npos)
        << info;
    EXPECT_EQ(info.find("kelro-tool"), std::string::npos) << info;
}

TEST_F(GenerateTest, CancelWithoutKeepingLeavesTheOpenCollection)
{
    m_window->OpenPath(WriteBoards(QStringLiteral("old.kelro"), 3));
    AnswerNewCollection(2, 100, 2);
    CancelOnceABoardIsMade();
    m_script.AnswerMessageBox(IDNO);
    Run(Cmd::GenerateCollection);
    EXPECT_TRUE(m_progressShown);
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1*|b2|b3");
    EXPECT_EQ(m_window->GetTitle(), QStringLiteral("old"));
}

TEST_F(GenerateTest, NewPuzzleIsInsertedAfterTheCurrentBoardInEditingMode)
{
    m_window->OpenPath(WriteBoards(QStringLiteral("edit.kelro"), 2));
    Run(Cmd::ToggleEditing);
    EXPECT_TRUE(MenuItem(Cmd::InsertPuzzle1 + 1).Enabled);
    Run(Cmd::InsertPuzzle1 + 1);
    CKelroArc *arc = m_window->GetCollection();
    ASSERT_EQ(arc->GetCount(), 3);
    CKelro *inserted = arc->GetFirst()->GetNext();
    EXPECT_EQ(m_window->GetCurEntry(), inserted);
    EXPECT_EQ(m_window->GetBoard()->GetMap(), inserted->GetMap());
    EXPECT_EQ(GradePuzzle(*inserted->GetMap()).Level, LevelAutoSolve);
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);
    // Taken back as any inserted board is: by deleting it.
    theSettings.SetFlag(ConfirmDelete, 0);
    Run(Cmd::DeleteBoard);
    EXPECT_EQ(CommentsOf(arc), "b1|b2*");
}

// Quick boards finish first, so the rate measured early promises too much; the time left the
// progress window tells may stand still but never goes up.
TEST_F(GenerateTest, TimeLeftOnlyFalls)
{
    AnswerNewCollection(2, 100, 2);
    std::vector<int> seconds;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *progress = m_window->findChild<QProgressDialog *>();
        if (!progress || !progress->isVisible())
            return;
        const QStringList lines = progress->labelText().split(u'\n');
        const QString left = lines.value(1);
        if (left.startsWith(QStringLiteral("残り 約 ")))
            seconds.push_back(left.section(u' ', 2, 2).toInt());
        else if (left == QStringLiteral("まもなく終わります"))
            seconds.push_back(0);
        const int made =
            lines.first().section(QStringLiteral("うち "), 1).section(u' ', 0, 0).toInt();
        if (made >= 30)
            progress->findChild<QPushButton *>()->click();
    });
    watch.start();
    m_script.AnswerMessageBox(IDNO);
    Run(Cmd::GenerateCollection);
    ASSERT_GE(seconds.size(), 2u);
    for (size_t i = 1; i < seconds.size(); ++i)
        ASSERT_LE(seconds[i], seconds[i - 1]) << "at reading " << i;
}

class CloseDuringGenerationTest : public GenerateTest,
                                  public testing::WithParamInterface<CloseGesture>
{};

// Closing the window while boards are made stops the work as キャンセル does, with its question
// about the boards made so far, and then closes the window with its save question.
TEST_P(CloseDuringGenerationTest, CancelsAsCancelDoesThenClosesAsUsual)
{
    AnswerNewCollection(2, 100, 2);
    const CCloseDuringWork user(m_window, GetParam(), [](const QString &label) {
        return !label.contains(QStringLiteral("うち 0 面"));
    });
    m_script.AnswerMessageBox(IDYES); // keep the boards made
    m_script.AnswerMessageBox(IDNO);  // do not save
    Run(Cmd::GenerateCollection);
    EXPECT_TRUE(user.Closed());
    ASSERT_NE(m_window->GetCollection(), nullptr);
    EXPECT_LT(m_window->GetCollection()->GetCount(), 100) << "the work stopped";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_window->isVisible(); })) << "the window closes";
    const std::vector<QString> messages = MessageTexts();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("できあがった ")))
        << messages[0].toStdString();
    EXPECT_EQ(messages[1], QStringLiteral("ｹﾞｰﾑをﾌｧｲﾙに保存しますか？"));
}

INSTANTIATE_TEST_SUITE_P(Gestures, CloseDuringGenerationTest,
                         testing::Values(CloseGesture::CloseBox, CloseGesture::QuitKey),
                         [](const testing::TestParamInfo<CloseGesture> &info) {
                             return info.param == CloseGesture::CloseBox ? "CloseBox" : "QuitKey";
                         });
