#include "shellfixture.h"

#include "board/mapwnd.h"
#include "collection/collectionfile.h"
#include "resources/commandids.h"
#include "settings/settings.h"
#include "toolkit/messageevent.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString SaveQuestion = QStringLiteral("ｹﾞｰﾑをﾌｧｲﾙに保存しますか？");
const QString CannotWrite = QStringLiteral("ファイルが書けません。");

constexpr int WM_BOARD_START = 1125;
constexpr int WM_BOARD_CLEAR = 1126;
constexpr int WM_BOARD_CHANGE = 1127;

QByteArray bytesOf(const CKelroArc &arc, BoardSaveMode mode)
{
    const std::string bytes = WriteCollection(arc, mode);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// Files larger than the limit cannot be written while it holds; writing past it fails part-way.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int);
};

class SaveTest : public ShellTest
{
protected:
    QString OpenBoards(int count)
    {
        const QString path = WriteBoards(QStringLiteral("boards.kelro"), count);
        m_window->OpenPath(path);
        return path;
    }

    // Places the missing digit of cell 1 as the player would, with the key of that digit.
    void PlayOneDigit()
    {
        QTest::keyClick(m_window->GetBoard(), Qt::Key_Right); // shows the cursor at cell 0
        QTest::keyClick(m_window->GetBoard(), Qt::Key_Right); // cell 1
        const char digit = Solution[1];
        QTest::keyClick(m_window->GetBoard(), digit);
        Pump();
    }
};

TEST_F(SaveTest, SaveWritesTheCollectionToItsFileAndClearsTheChangeLevel)
{
    const QString path = OpenBoards(2);
    PlayOneDigit();
    ASSERT_EQ(m_window->GetChangeLevel(), CMainWnd::Touched);
    ASSERT_EQ(m_window->GetCurEntry()->GetMap()->GetNumber(1), Solution[1] - '0');

    QTest::keyClick(m_window->GetBoard(), Qt::Key_S, Qt::ControlModifier);
    Pump();
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Unchanged);
    EXPECT_EQ(ReadFile(path), bytesOf(*m_window->GetCollection(), BoardSaveMode::SaveAll));
    const CollectionRead back =
        ReadCollection(ReadFile(path).toStdString(), BoardSaveMode::SaveAll);
    ASSERT_NE(back.Arc, nullptr);
    EXPECT_EQ(back.Arc->GetFirst()->GetMap()->GetNumber(1), Solution[1] - '0');
}

TEST_F(SaveTest, TimeTrialSaveKeepsOnlyTheGivens)
{
    theSettings.SaveMode(TimeTrial);
    const QString path = OpenBoards(1);
    PlayOneDigit();
    Run(Cmd::Save);
    const CollectionRead back =
        ReadCollection(ReadFile(path).toStdString(), BoardSaveMode::SaveAll);
    ASSERT_NE(back.Arc, nullptr);
    EXPECT_EQ(back.Arc->GetFirst()->GetMap()->GetNumber(1), 0);
    m_window->StopClock(false);
}

struct SaveAsName
{
    const char *Chosen;
    const char *Written;
};

class SaveAsTest : public SaveTest, public testing::WithParamInterface<SaveAsName>
{};

TEST_P(SaveAsTest, NameWithoutExtensionGetsKelroAndTitleDropsTheExtension)
{
    OpenBoards(2);
    PostMessage(m_window.get(), WM_BOARD_CHANGE);
    Pump();
    m_script.AnswerFileDialog(Path(QString::fromUtf8(GetParam().Chosen)));
    QTest::keyClick(m_window->GetBoard(), Qt::Key_F12);
    Pump();

    ASSERT_EQ(m_script.FileDialogs().size(), 1u);
    EXPECT_EQ(m_script.FileDialogs().front().FileName, QStringLiteral("boards.kelro"));
    const QString written = Path(QString::fromUtf8(GetParam().Written));
    EXPECT_EQ(ReadFile(written), bytesOf(*m_window->GetCollection(), BoardSaveMode::SaveAll));
    EXPECT_EQ(m_window->GetPathName(), written);
    EXPECT_EQ(m_window->GetTitle(), QStringLiteral("abc"));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("ケルロ - abc"));
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Unchanged);
}

INSTANTIATE_TEST_SUITE_P(Names, SaveAsTest,
                         testing::Values(SaveAsName{"abc", "abc.kelro"},
                                         SaveAsName{"abc.txt", "abc.txt"},
                                         SaveAsName{"abc.kelro", "abc.kelro"}));

TEST_F(SaveTest, CancelledSaveAsChangesNothing)
{
    const QString path = OpenBoards(1);
    PostMessage(m_window.get(), WM_BOARD_CHANGE);
    Pump();
    m_script.AnswerFileDialog(QString());
    Run(Cmd::SaveAs);
    EXPECT_EQ(m_window->GetPathName(), path);
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);
}

TEST_F(SaveTest, FileThatCannotBeCreatedKeepsTheChangeLevel)
{
    OpenBoards(1);
    PostMessage(m_window.get(), WM_BOARD_CHANGE);
    Pump();
    m_script.AnswerFileDialog(Path(QStringLiteral("no/such/folder/x.kelro")));
    m_script.AnswerMessageBox(IDOK);
    Run(Cmd::SaveAs);
    EXPECT_EQ(LastMessage().Text, CannotWrite);
    EXPECT_EQ(LastMessage().Icon, MsgIcon::Exclamation);
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);
    EXPECT_EQ(m_window->GetTitle(), QStringLiteral("boards"));
}

TEST_F(SaveTest, WriteThatFailsPartWayLeavesThePreviousFileWhole)
{
    const QString path = OpenBoards(3);
    const QByteArray before = ReadFile(path);
    PlayOneDigit();
    m_script.AnswerMessageBox(IDOK);
    {
        const FileSizeLimit limit(100);
        Run(Cmd::Save);
    }
    EXPECT_EQ(LastMessage().Text, CannotWrite);
    EXPECT_EQ(LastMessage().Icon, MsgIcon::Exclamation);
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Touched);
    EXPECT_EQ(ReadFile(path), before);
    // Nothing is left beside it either.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("boards.kelro")});
}

// What raises the change level, the save mode, and whether replacing the collection asks.
struct SaveQuestionCase
{
    int Message;
    int SaveMode;
    bool Asks;
};

class SaveQuestionTest : public SaveTest, public testing::WithParamInterface<SaveQuestionCase>
{};

TEST_P(SaveQuestionTest, IsAskedByChangeLevelAndSaveMode)
{
    const SaveQuestionCase &c = GetParam();
    theSettings.SaveMode(c.SaveMode);
    theSettings.SetFlag(AutoSave, 0);
    OpenBoards(2);
    if (c.Message == WM_BOARD_CLEAR)
        m_script.AnswerDialog(IDCANCEL); // the clear dialog: no name
    PostMessage(m_window.get(), c.Message);
    Pump();
    m_window->StopClock(false);
    if (c.Asks)
        m_script.AnswerMessageBox(IDNO);
    m_script.AnswerFileDialog(QString());
    Run(Cmd::Open);
    EXPECT_EQ(MessageTexts(), c.Asks ? std::vector<QString>{SaveQuestion} : std::vector<QString>{});
}

INSTANTIATE_TEST_SUITE_P(Levels, SaveQuestionTest,
                         testing::Values(SaveQuestionCase{0, SaveAll, false},
                                         SaveQuestionCase{WM_BOARD_START, SaveAll, true},
                                         SaveQuestionCase{WM_BOARD_START, SaveCompleted, false},
                                         SaveQuestionCase{WM_BOARD_START, TimeTrial, false},
                                         SaveQuestionCase{WM_BOARD_CLEAR, SaveCompleted, true},
                                         SaveQuestionCase{WM_BOARD_CLEAR, TimeTrial, true},
                                         SaveQuestionCase{WM_BOARD_CHANGE, SaveCompleted, true},
                                         SaveQuestionCase{WM_BOARD_CHANGE, TimeTrial, true}));

TEST_F(SaveTest, YesToTheSaveQuestionSavesBeforeTheNextCollectionOpens)
{
    const QString path = OpenBoards(2);
    PlayOneDigit();
    const QString next = WriteBoards(QStringLiteral("next.kelro"), 1);
    m_script.AnswerMessageBox(IDYES);
    m_script.AnswerFileDialog(next);
    Run(Cmd::Open);
    const CollectionRead saved =
        ReadCollection(ReadFile(path).toStdString(), BoardSaveMode::SaveAll);
    ASSERT_NE(saved.Arc, nullptr);
    EXPECT_EQ(saved.Arc->GetFirst()->GetMap()->GetNumber(1), Solution[1] - '0');
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1*");
}

TEST_F(SaveTest, WithoutAskSaveLeavingSavesWithoutAQuestion)
{
    theSettings.SetFlag(AskSave, 0);
    const QString path = OpenBoards(2);
    PlayOneDigit();
    m_window->close();
    EXPECT_TRUE(m_script.MessageBoxes().empty());
    const CollectionRead saved =
        ReadCollection(ReadFile(path).toStdString(), BoardSaveMode::SaveAll);
    ASSERT_NE(saved.Arc, nullptr);
    EXPECT_EQ(saved.Arc->GetFirst()->GetMap()->GetNumber(1), Solution[1] - '0');
}

TEST_F(SaveTest, WithoutAskSaveACollectionWithoutAFileStillAsksOnLeaving)
{
    theSettings.SetFlag(AskSave, 0);
    Run(Cmd::NewCollection);
    Run(Cmd::InsertBlank);
    m_script.AnswerMessageBox(IDNO);
    m_window->close();
    EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("ｹﾞｰﾑをﾌｧｲﾙに保存しますか？")});
}

TEST_F(SaveTest, WithoutAskSaveOpeningAnotherCollectionStillAsks)
{
    theSettings.SetFlag(AskSave, 0);
    const QString path = OpenBoards(2);
    PlayOneDigit();
    m_script.AnswerMessageBox(IDNO);
    m_script.AnswerFileDialog(WriteBoards(QStringLiteral("next.kelro"), 1));
    Run(Cmd::Open);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("ｹﾞｰﾑをﾌｧｲﾙに保存しますか？")});
    const CollectionRead saved =
        ReadCollection(ReadFile(path).toStdString(), BoardSaveMode::SaveAll);
    ASSERT_NE(saved.Arc, nullptr);
    EXPECT_EQ(saved.Arc->GetFirst()->GetMap()->GetNumber(1), 0);
}

// Notes as the player writes them, saved, and found again after reopening the file.
TEST_F(SaveTest, NotesAreSavedAndComeBackWhenTheFileIsOpenedAgain)
{
    const QString path = OpenBoards(2);
    QWidget *board = m_window->GetBoard();
    QTest::keyClick(board, Qt::Key_Right); // shows the cursor at cell 0, a given
    QTest::keyClick(board, Qt::Key_Right); // cell 1, empty
    QTest::keyClick(board, Qt::Key_3, Qt::ControlModifier);
    QTest::keyClick(board, Qt::Key_N);
    QTest::keyClick(board, Qt::Key_8);
    Pump();
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Touched);
    const std::int32_t notes = (1 << 2) | (1 << 7);
    ASSERT_EQ(m_window->GetCurEntry()->GetMap()->GetNotes(1), notes);

    Run(Cmd::Save);
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Unchanged);
    m_window->OpenPath(WriteBoards(QStringLiteral("other.kelro"), 1));
    EXPECT_FALSE(m_window->GetCurEntry()->GetMap()->HasNotes());
    m_window->OpenPath(path);
    EXPECT_EQ(m_window->GetCurEntry()->GetMap()->GetNotes(1), notes);
}

TEST_F(SaveTest, NotesInTimeTrialDoNotStartTheClock)
{
    theSettings.SaveMode(TimeTrial);
    OpenBoards(1);
    QWidget *board = m_window->GetBoard();
    QTest::keyClick(board, Qt::Key_Right);
    QTest::keyClick(board, Qt::Key_Right);
    QTest::keyClick(board, Qt::Key_3, Qt::ControlModifier);
    Run(Cmd::AutoNotes);
    Pump();
    EXPECT_FALSE(m_window->IsClockRunning());
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Touched);
    QTest::keyClick(board, Solution[1]); // a digit into cell 1
    Pump();
    EXPECT_TRUE(m_window->IsClockRunning());
    m_window->StopClock(false);
}

TEST_F(SaveTest, ChangeLevelRisesAndOnlyFileOperationsLowerIt)
{
    OpenBoards(1);
    PostMessage(m_window.get(), WM_BOARD_CHANGE);
    PostMessage(m_window.get(), WM_BOARD_START);
    Pump();
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);
    Run(Cmd::Save);
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Unchanged);
    PostMessage(m_window.get(), WM_BOARD_START);
    Pump();
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Touched);
    PostMessage(m_window.get(), WM_BOARD_CHANGE);
    PostMessage(m_window.get(), WM_BOARD_CHANGE);
    Pump();
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);
}

} // namespace
