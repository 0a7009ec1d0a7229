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
    EXPECT_EQ(LastMessage().text, QStringLiteral("ｹﾞｰﾑをﾌｧｲﾙに保存しますか？"));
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
    EXPECT_TRUE(LastMessage().text.startsWith(QStringLiteral("できあがった ")))
        << LastMessage().text.toStdString();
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
    EXPECT_TRUE(MenuItem(Cmd::InsertPuzzle1 + 1).enabled);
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
