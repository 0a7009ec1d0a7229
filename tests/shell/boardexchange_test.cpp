// Boards in the 81-character form: copy, paste, line files and the export; and the editor's
// status pane with what the givens make of the board.

#include "shellfixture.h"

#include "board/editwnd.h"
#include "board/mapwnd.h"
#include "resources/commandids.h"
#include "settings/boardrater.h"
#include "toolkit/statusbar.h"

#include <QClipboard>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString NoBoardMessage = QStringLiteral("クリップボードに問題のデータがありません。");

// Rows 0 and 3 read 6 7 and 7 6 in columns 3 and 4 of the solution: without them, two solutions.
const std::vector<int> SwappableCells{3, 4, 30, 31};

std::string lineOf(const std::string &digits)
{
    std::string line = digits;
    for (char &ch : line) {
        if (ch == '0')
            ch = '.';
    }
    return line;
}

class BoardExchangeTest : public ShellTest
{
protected:
    void OpenBoard(const std::string &givens, const std::string &player = {})
    {
        m_window->OpenPath(WriteCollectionFile(QStringLiteral("one.kelro"),
                                               {{givens, "first", player}, {Solution, "second"}}));
    }

    void EditBoard(const std::string &givens)
    {
        OpenBoard(givens);
        Run(Cmd::ToggleEditing);
        ASSERT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Editing);
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(m_window->GetBoard(), Qt::Key(key), modifiers);
        Pump();
    }

    // Shows the cursor and moves it to the cell, as the arrow keys do.
    void CursorTo(int cell)
    {
        Key(Qt::Key_Right); // shows the cursor at cell 0
        for (int i = 0; i < cell; ++i)
            Key(Qt::Key_Right);
    }

    std::string Givens() const
    {
        const CKelroMap &map = *m_window->GetBoard()->GetMap();
        std::string line;
        for (int cell = 0; cell < CellCount; ++cell)
            line +=
                map.IsConst(cell) && map.GetNumber(cell) ? char('0' + map.GetNumber(cell)) : '.';
        return line;
    }

    QString StatusPane() const { return Pane(CMainWnd::PuzzleStatusPane); }
    // The pane once the level of a board with one solution has come from its worker.
    QString GradedStatus()
    {
        const bool graded =
            QTest::qWaitFor([this] { return StatusPane() != QStringLiteral("唯一解"); }, 10000);
        EXPECT_TRUE(graded) << "the level never came";
        return StatusPane();
    }
    bool StatusPaneShown() const
    {
        return m_window->StatusBar()->Pane(CMainWnd::PuzzleStatusPane)->isVisibleTo(m_window.get());
    }

    static QClipboard &Clipboard() { return *QGuiApplication::clipboard(); }
};

TEST_F(BoardExchangeTest, CopyPutsTheGivensOnTheClipboardInBothModes)
{
    const std::string givens = PuzzleWithout({0, 1, 2, 40});
    std::string player(81, '0');
    player[0] = Solution[0];
    OpenBoard(givens, player);
    Clipboard().clear();
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard().text().toStdString(), lineOf(givens));

    Run(Cmd::ToggleEditing);
    Run(Cmd::NextBoard);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard().text().toStdString(), std::string(Solution));
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Unchanged);
}

TEST_F(BoardExchangeTest, PasteReplacesTheBoardByTheGivensAsOneUndoableStep)
{
    const std::string before = PuzzleWithout({0, 1, 2});
    EditBoard(before);
    CursorTo(0);
    Key('5');
    const std::string pasted = PuzzleWithout({10, 20, 30, 40});
    std::string rows;
    for (int row = 0; row < 9; ++row)
        rows += lineOf(pasted).substr(size_t(row) * 9, 9) + "\r\n";
    Clipboard().setText(QString::fromStdString(rows));

    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(Givens(), lineOf(pasted));
    EXPECT_EQ(m_window->GetBoard()->GetMap()->GetEmptyCount(), 4);
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_window->GetBoard()->GetMap()->GetNumber(0), 5);
    std::string typed = lineOf(before);
    typed[0] = '5';
    EXPECT_EQ(Givens(), typed);
}

TEST_F(BoardExchangeTest, PasteOfNoBoardSaysSoAndChangesNothing)
{
    const std::string givens = PuzzleWithout({0, 1, 2});
    EditBoard(givens);
    for (const QString &text :
         {QStringLiteral("hello"), QString(), QString::fromStdString(lineOf(givens).substr(1)),
          QString(100000, u'.')}) {
        Clipboard().setText(text);
        m_script.AnswerMessageBox(IDOK);
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(LastMessage().Text, NoBoardMessage);
        EXPECT_EQ(LastMessage().Icon, MsgIcon::Exclamation);
    }
    EXPECT_EQ(MessageTexts().size(), 4u);
    EXPECT_EQ(Givens(), lineOf(givens));
    EXPECT_FALSE(m_window->GetBoard()->CanUndo());
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Unchanged);
}

TEST_F(BoardExchangeTest, PasteIsNoCommandOfSolvingMode)
{
    const std::string givens = PuzzleWithout({0, 1, 2});
    OpenBoard(givens);
    Clipboard().setText(QString::fromStdString(std::string(81, '.')));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(Givens(), lineOf(givens));
    EXPECT_FALSE(m_window->QueryCommand(Cmd::PasteBoard).IsEnabled());
}

TEST_F(BoardExchangeTest, TextFileOfBoardLinesOpensOneBoardPerLine)
{
    const std::string first = lineOf(PuzzleWithout({0, 1, 2}));
    const std::string second = lineOf(PuzzleWithout({3, 4, 5}));
    m_window->OpenPath(WriteFile(
        QStringLiteral("lines.txt"),
        QByteArray::fromStdString(first + " " + Cp932("第一問") + "\r\n\r\n" + second + "\r\n")));
    EXPECT_TRUE(MessageTexts().empty());
    ASSERT_EQ(m_window->GetCollection()->GetCount(), 2);
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "第一問*|");
    EXPECT_EQ(Pane(1), QStringLiteral("第一問"));
    EXPECT_EQ(Givens(), first);
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("ケルロ - lines"));
    EXPECT_EQ(m_window->GetPathName(), QString());
}

TEST_F(BoardExchangeTest, TextFileWithALineThatIsNoBoardHoldsNoBoards)
{
    const std::string line = lineOf(PuzzleWithout({0, 1, 2}));
    m_script.AnswerMessageBox(IDOK);
    m_window->OpenPath(WriteFile(QStringLiteral("mixed.txt"),
                                 QByteArray::fromStdString(line + "\nnot a board\n")));
    EXPECT_EQ(MessageTexts(),
              std::vector<QString>{QStringLiteral("ファイルに問題のデータがありません。")});
    EXPECT_EQ(m_window->GetCollection()->GetCount(), 0);
}

TEST_F(BoardExchangeTest, ExportWritesEveryBoardAsALineAndLeavesTheCollectionAsItIs)
{
    const std::string givens = PuzzleWithout({0, 1, 2});
    OpenBoard(givens);
    const QString path = Path(QStringLiteral("out.txt"));
    m_script.AnswerFileDialog(path);
    ASSERT_TRUE(Run(Cmd::ExportLines));
    EXPECT_EQ(ReadFile(path).toStdString(), lineOf(givens) + " first\n" + Solution + " second\n");
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Unchanged);
    EXPECT_EQ(m_window->GetPathName(), Path(QStringLiteral("one.kelro")));
    ASSERT_FALSE(m_script.FileDialogs().empty());
    EXPECT_EQ(m_script.FileDialogs().back().FileName, QStringLiteral("one.txt"));
    EXPECT_FALSE(m_script.FileDialogs().back().Open);
    // Titled after the command, not as the save dialog of the collection (名前を付けて保存).
    EXPECT_EQ(m_script.FileDialogs().back().Caption, QStringLiteral("書き出す"));
}

TEST_F(BoardExchangeTest, ExportThatCannotWriteSaysSo)
{
    OpenBoard(PuzzleWithout({0}));
    m_script.AnswerFileDialog(Path(QStringLiteral("missing/out.txt")));
    m_script.AnswerMessageBox(IDOK);
    Run(Cmd::ExportLines);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("ファイルが書けません。")});
    m_script.AnswerFileDialog(QString());
    Run(Cmd::ExportLines);
    EXPECT_EQ(MessageTexts().size(), 1u);
}

TEST_F(BoardExchangeTest, StatusPaneFollowsEveryChangeOfTheGivens)
{
    OpenBoard(PuzzleWithout(SwappableCells));
    EXPECT_FALSE(StatusPaneShown());
    Run(Cmd::ToggleEditing);
    EXPECT_TRUE(StatusPaneShown());
    EXPECT_EQ(StatusPane(), QStringLiteral("解が複数"));

    CursorTo(3);
    Key(Solution[3]);
    EXPECT_EQ(GradedStatus(), QStringLiteral("唯一解 初級 · 難易度 1.0"));
    Key(Qt::Key_Left);
    Key(Solution[5]); // a digit that a given of the row holds
    EXPECT_EQ(StatusPane(), QStringLiteral("解なし"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(GradedStatus(), QStringLiteral("唯一解 初級 · 難易度 1.0"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(StatusPane(), QStringLiteral("解が複数"));

    Run(Cmd::NextBoard); // its givens are complete: nothing is left to rate
    EXPECT_EQ(GradedStatus(), QStringLiteral("唯一解 初級"));
    Run(Cmd::ToggleEditing);
    EXPECT_FALSE(StatusPaneShown());
}

TEST_F(BoardExchangeTest, StatusPaneNamesTheLevelOfABoardWithOneSolution)
{
    EditBoard(PuzzleWithout(SwappableCells));
    const std::pair<const char *, QString> boards[] = {
        {".8.3.......6.85...3.147...6.....782.8.......3.648.....1...642.7...73.5.......8.9.",
         QStringLiteral("唯一解 中級 · 難易度 4.2")},
        {"...5..2...2...46.1....8..351....9..6..2...1..4..1....975..4....2.49...5...3..8...",
         QStringLiteral("唯一解 上級 · 難易度 7.1")},
        {"...5..2...2...46.1....8..351....9..6..2...1..4..1....975..4....2.49...5...3..8..1",
         QStringLiteral("解なし")},
        {"...5..2...2...46.1....8..351....9..6..2...1..4..1....975..4....2.49...5..........",
         QStringLiteral("解が複数")},
    };
    for (const auto &[line, status] : boards) {
        Clipboard().setText(QString::fromLatin1(line));
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(GradedStatus(), status) << line;
    }
    // The technique behind the rating is told by the pane's tooltip.
    Clipboard().setText(QString::fromLatin1(boards[1].first));
    Key(Qt::Key_V, Qt::ControlModifier);
    GradedStatus();
    EXPECT_EQ(m_window->StatusBar()->Pane(CMainWnd::PuzzleStatusPane)->toolTip(),
              QStringLiteral("難易度 7.1 強制チェーン"));
}

// Each paste goes straight to the board, without the events in between that would let a rating
// come back: the older givens are still being rated when the newer arrive.
TEST_F(BoardExchangeTest, StatusPaneRatesTheNewestGivensAndGivesUpOlderRatings)
{
    EditBoard(PuzzleWithout(SwappableCells));
    const char *const hard =
        "...5..2...2...46.1....8..351....9..6..2...1..4..1....975..4....2.49...5...3..8...";
    const char *const medium =
        ".8.3.......6.85...3.147...6.....782.8.......3.648.....1...642.7...73.5.......8.9.";
    const CBoardRater &rater = m_window->GetPuzzleRater();
    int rated = 0;
    QObject::connect(&rater, &CBoardRater::Rated, m_window.get(), [&rated] { ++rated; });
    const auto paste = [this](const char *line) {
        Clipboard().setText(QString::fromLatin1(line));
        QTest::keyClick(m_window->GetBoard(), Qt::Key_V, Qt::ControlModifier);
    };

    paste(hard);
    const std::string hardGivens = CBoardRater::KeyOf(*m_window->GetBoard()->GetMap());
    EXPECT_EQ(StatusPane(), QStringLiteral("唯一解")) << "the window does not wait for the rating";
    EXPECT_TRUE(rater.IsBusy());
    paste(medium);
    EXPECT_EQ(GradedStatus(), QStringLiteral("唯一解 中級 · 難易度 4.2"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rater.IsBusy(); }, 10000));
    EXPECT_EQ(rated, 1) << "the older rating was given up";
    EXPECT_EQ(rater.Find(hardGivens), nullptr);

    // Back to the older givens: rated anew, and the newer ones are kept.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(GradedStatus(), QStringLiteral("唯一解 上級 · 難易度 7.1"));
    EXPECT_EQ(rated, 2);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(StatusPane(), QStringLiteral("唯一解 中級 · 難易度 4.2"));
    EXPECT_EQ(rated, 2);
}

TEST_F(BoardExchangeTest, StatusPaneCountsGivensOnlyNotNormalDigits)
{
    EditBoard(PuzzleWithout(SwappableCells));
    Run(Cmd::NormalDigits);
    CursorTo(3);
    Key(Solution[3]);
    EXPECT_EQ(StatusPane(), QStringLiteral("解が複数"));
}

TEST_F(BoardExchangeTest, MakeUniqueAddsTheGivenThatSettlesTheBoard)
{
    EditBoard(PuzzleWithout(SwappableCells));
    EXPECT_TRUE(MenuItem(Cmd::MakeUnique).Enabled);
    ASSERT_TRUE(Run(Cmd::MakeUnique));
    EXPECT_EQ(GradedStatus(), QStringLiteral("唯一解 初級 · 難易度 1.0"));
    EXPECT_EQ(m_window->GetBoard()->GetMap()->GetEmptyCount(), 3);
    const int cell = m_window->GetBoard()->GetCursor();
    EXPECT_TRUE(m_window->GetBoard()->IsCursorShown());
    EXPECT_TRUE(m_window->GetBoard()->GetMap()->IsConst(cell));
    EXPECT_NE(std::find(SwappableCells.begin(), SwappableCells.end(), cell), SwappableCells.end());
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);
    EXPECT_FALSE(MenuItem(Cmd::MakeUnique).Enabled);

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(StatusPane(), QStringLiteral("解が複数"));
    EXPECT_EQ(m_window->GetBoard()->GetMap()->GetEmptyCount(), 4);
}

} // namespace
