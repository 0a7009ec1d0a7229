// New collections and the boards inserted into and deleted from the open one.

#include "shellfixture.h"

#include "board/editwnd.h"
#include "board/mapwnd.h"
#include "collection/passworddigest.h"
#include "resources/commandids.h"
#include "settings/settings.h"
#include "toolkit/messageevent.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString DeleteQuestion = QStringLiteral("この面を削除しますか？");

class BoardEditTest : public ShellTest
{
protected:
    // An open collection of n boards in editing mode, with board `current` shown.
    void EditBoards(int count, int current = 1)
    {
        m_window->OpenPath(WriteBoards(QStringLiteral("edit.kelro"), count));
        Run(Cmd::ToggleEditing);
        ASSERT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Editing);
        for (int i = 1; i < current; ++i)
            Run(Cmd::NextBoard);
    }

    // Makes the boards of the collection easy to tell apart after an insertion: the new ones get
    // a comment of their own.
    void NameCurrent(const std::string &name)
    {
        m_window->GetCurEntry()->GetInfo()->Comment = Cp932(name);
    }
};

TEST_F(BoardEditTest, NewCollectionOpensEmptyInEditingMode)
{
    Run(Cmd::NewCollection);
    ASSERT_NE(m_window->GetCollection(), nullptr);
    EXPECT_EQ(m_window->GetCollection()->GetCount(), 0);
    EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Editing);
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("ケルロ - 新規 問題集 (編集モード)"));
    EXPECT_EQ(m_window->GetPathName(), QString());
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Unchanged);
    EXPECT_EQ(m_window->GetBoard()->GetMap(), nullptr);
    EXPECT_FALSE(MenuItem(Cmd::DeleteBoard).Enabled);
    EXPECT_TRUE(MenuItem(Cmd::InsertBlank).Enabled);
}

TEST_F(BoardEditTest, NewCollectionAsksToSaveTheEditedOne)
{
    EditBoards(2);
    PostMessage(m_window.get(), 1127);
    Pump();
    m_script.AnswerMessageBox(IDNO);
    Run(Cmd::NewCollection);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("ｹﾞｰﾑをﾌｧｲﾙに保存しますか？")});
    EXPECT_EQ(m_window->GetCollection()->GetCount(), 0);
    EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Editing);
}

TEST_F(BoardEditTest, InsertedBoardsFollowTheCurrentOneAndBecomeCurrent)
{
    Run(Cmd::NewCollection);
    Run(Cmd::InsertBlank);
    NameCurrent("blank");
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);
    Run(Cmd::InsertComplete);
    NameCurrent("complete");
    Run(Cmd::PreviousBoard);
    Run(Cmd::InsertBlank);
    NameCurrent("between");
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "blank|between*|complete");

    const CKelroMap &blank = *m_window->GetCollection()->GetFirst()->GetMap();
    EXPECT_EQ(blank.GetEmptyCount(), 81);
    const CKelroMap &complete = *m_window->GetCollection()->GetLast()->GetMap();
    EXPECT_TRUE(complete.IsComplete());
    EXPECT_FALSE(complete.IsDeadEnd());
    for (int cell = 0; cell < CellCount; ++cell)
        EXPECT_EQ(complete.IsConst(cell), 1) << cell;
    EXPECT_EQ(m_window->GetBoard()->GetMap(), m_window->GetCurEntry()->GetMap());
}

TEST_F(BoardEditTest, BoardsFromAFileArriveInFileOrderAfterTheCurrentBoard)
{
    EditBoards(5, 2);
    const QString other = WriteCollectionFile(
        QStringLiteral("other.kelro"),
        {{PuzzleWithout({3}), "x1"}, {PuzzleWithout({4}), "x2"}, {PuzzleWithout({5}), "x3"}});
    m_script.AnswerFileDialog(other);
    Run(Cmd::InsertFromFile);
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1|b2|x1*|x2|x3|b3|b4|b5");
    EXPECT_EQ(m_window->GetCurEntry()->GetPosition(), 3);
    EXPECT_EQ(Pane(1), QStringLiteral("x1"));
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);
    ASSERT_EQ(m_script.FileDialogs().size(), 1u);
    EXPECT_TRUE(m_script.FileDialogs().front().Open);
}

TEST_F(BoardEditTest, BoardsFromATextFileKeepTheirCommentsButNotItsPassword)
{
    EditBoards(1);
    QByteArray text = "%secret\n$" + QByteArray::fromStdString(Cp932("テキスト")) + "\n>\n";
    for (int row = 0; row < 9; ++row)
        text += QByteArray::fromStdString(std::string(Solution).substr(size_t(row) * 9, 9)) + "\n";
    m_script.AnswerFileDialog(WriteFile(QStringLiteral("more.TXT"), text));
    m_script.AnswerDialog(TypePassword("secret")); // the file's own password line
    Run(Cmd::InsertFromFile);
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1|テキスト*");
    EXPECT_EQ(m_window->GetCollection()->CheckPassword(), 0);
}

struct ProtectedMergeCase
{
    const char *name;
    std::function<int(CDialog &)> answer;
    const char *comments; // the open collection afterwards
    std::vector<QString> messages;
};

class ProtectedMergeTest : public BoardEditTest,
                           public testing::WithParamInterface<ProtectedMergeCase>
{};

// The boards of a protected collection come in only with that collection's password: a copy
// without it could be edited, solved and printed with its answers.
TEST_P(ProtectedMergeTest, AsksForTheFilesPassword)
{
    const ProtectedMergeCase &c = GetParam();
    EditBoards(2);
    auto source = MakeCollection({{PuzzleWithout({3}), "x1"}, {PuzzleWithout({4}), "x2"}});
    source->SetPasswordDigest(CPasswordDigest::Create("kagi", 1000));
    const std::string bytes = WriteCollection(*source, BoardSaveMode::SaveAll);
    m_script.AnswerFileDialog(WriteFile(QStringLiteral("protected.kelro"),
                                        QByteArray(bytes.data(), qsizetype(bytes.size()))));
    m_script.AnswerDialog(c.answer);
    for (size_t i = 0; i < c.messages.size(); ++i)
        m_script.AnswerMessageBox(IDOK);
    Run(Cmd::InsertFromFile);
    EXPECT_EQ(m_script.Dialogs(), std::vector<QString>{QStringLiteral("CPasswordDlg")});
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), c.comments);
    EXPECT_EQ(MessageTexts(), c.messages);
    EXPECT_EQ(m_window->GetCollection()->CheckPassword(), 0) << "the password stays behind";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ProtectedMergeTest,
    testing::Values(
        ProtectedMergeCase{"Right", TypePassword("kagi"), "b1|x1*|x2|b2", {}},
        ProtectedMergeCase{
            "Wrong", TypePassword("nope"), "b1*|b2", {QStringLiteral("パスワードが違います")}},
        ProtectedMergeCase{"Cancelled", [](CDialog &) { return int(IDCANCEL); }, "b1*|b2", {}}),
    [](const testing::TestParamInfo<ProtectedMergeCase> &info) { return info.param.name; });

// The open collection's own password, once given, lets its boards be inserted again.
TEST_F(BoardEditTest, BoardsOfTheOpenProtectedCollectionNeedItsPasswordOnlyOnce)
{
    auto arc = MakeCollection({{PuzzleWithout({3}), "b1"}});
    arc->SetPasswordDigest(CPasswordDigest::Create("kagi", 1000));
    const std::string bytes = WriteCollection(*arc, BoardSaveMode::SaveAll);
    const QString path =
        WriteFile(QStringLiteral("own.kelro"), QByteArray(bytes.data(), qsizetype(bytes.size())));
    m_window->OpenPath(path);
    m_script.AnswerDialog(TypePassword("kagi"));
    Run(Cmd::ToggleEditing);
    ASSERT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Editing);
    m_script.AnswerFileDialog(path);
    Run(Cmd::InsertFromFile);
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1|b1*");
    EXPECT_EQ(m_script.Dialogs().size(), 1u);
}

// Boards of a file whose end could not be read are inserted, with the same word as on opening.
TEST_F(BoardEditTest, BoardsFromAFileWithAnUnreadableEndArriveWithTheWarning)
{
    EditBoards(2, 1);
    const QString other = WriteCollectionFile(
        QStringLiteral("other.kelro"), {{PuzzleWithout({3}), "x1"}, {PuzzleWithout({4}), "x2"}});
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("XYZ");
    file.close();
    m_script.AnswerFileDialog(other);
    m_script.AnswerMessageBox(IDOK);
    Run(Cmd::InsertFromFile);
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1|x1*|x2|b2");
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(LastMessage().Text, QStringLiteral("ファイルの終わりの部分を読み込めませんでした。\n"
                                                 "問題やメモが欠けているかもしれません。"));
    EXPECT_EQ(LastMessage().Icon, MsgIcon::Exclamation);
}

struct MergeFailure
{
    const char *Name;
    QByteArray Bytes; // null: no such file
    QString Message;  // empty: none
    MsgIcon Icon;
    bool Directory = false; // a folder of that name instead of a file
};

class MergeFailureTest : public BoardEditTest, public testing::WithParamInterface<MergeFailure>
{};

TEST_P(MergeFailureTest, InsertsNothing)
{
    const MergeFailure &c = GetParam();
    EditBoards(2);
    const QString path = c.Bytes.isNull() ? Path(QString::fromUtf8(c.Name))
                                          : WriteFile(QString::fromUtf8(c.Name), c.Bytes);
    if (c.Directory) {
        ASSERT_TRUE(QDir().mkpath(path));
    }
    m_script.AnswerFileDialog(path);
    if (!c.Message.isEmpty())
        m_script.AnswerMessageBox(IDOK);
    Run(Cmd::InsertFromFile);
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1*|b2");
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Unchanged);
    if (c.Message.isEmpty()) {
        EXPECT_TRUE(m_script.MessageBoxes().empty());
    } else {
        EXPECT_EQ(LastMessage().Text, c.Message);
        EXPECT_EQ(LastMessage().Icon, c.Icon);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, MergeFailureTest,
    testing::Values(MergeFailure{"gone.kelro", QByteArray(), QString(), MsgIcon::None},
                    MergeFailure{"gone.txt", QByteArray(), QString(), MsgIcon::None},
                    MergeFailure{"picture.png", "png",
                                 QStringLiteral("この形式のファイルはサポートしていません。"),
                                 MsgIcon::Exclamation},
                    MergeFailure{"bad.kelro", "\xFF\xFF\x65",
                                 QStringLiteral("問題集ファイルが壊れています。"), MsgIcon::Stop},
                    MergeFailure{"folder.kelro", QByteArray(),
                                 QStringLiteral("ファイルが開けません。"), MsgIcon::Stop, true},
                    MergeFailure{"folder.txt", QByteArray(),
                                 QStringLiteral("ファイルが開けません。"), MsgIcon::Stop, true}));

TEST_F(BoardEditTest, EmptyTextFileInsertsNothingButCountsAsAnEdit)
{
    EditBoards(2);
    m_script.AnswerFileDialog(WriteFile(QStringLiteral("empty.txt"), "nothing\n"));
    Run(Cmd::InsertFromFile);
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1*|b2");
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);
}

TEST_F(BoardEditTest, DeleteAsksFirstAndShowsTheNextBoard)
{
    EditBoards(3, 2);
    m_script.AnswerMessageBox(IDNO);
    Run(Cmd::DeleteBoard);
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1|b2*|b3");
    EXPECT_EQ(LastMessage().Text, DeleteQuestion);
    EXPECT_EQ(LastMessage().Icon, MsgIcon::Question);
    EXPECT_EQ(LastMessage().Buttons, MsgButtons::YesNo);
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Unchanged);

    m_script.AnswerMessageBox(IDYES);
    Run(Cmd::DeleteBoard);
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1|b3*");
    EXPECT_EQ(m_window->GetBoard()->GetMap(), m_window->GetCurEntry()->GetMap());
    EXPECT_EQ(Pane(1), QStringLiteral("b3"));
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);
}

TEST_F(BoardEditTest, DeletingTheLastBoardShowsThePreviousOneAndTheOnlyOneLeavesNothing)
{
    theSettings.SetFlag(ConfirmDelete, 0);
    EditBoards(2, 2);
    Run(Cmd::DeleteBoard);
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1*");
    Run(Cmd::DeleteBoard);
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "");
    EXPECT_EQ(m_window->GetBoard()->GetMap(), nullptr);
    EXPECT_EQ(m_window->GetCurInfo(), nullptr);
    EXPECT_EQ(Pane(1), QString());
    EXPECT_FALSE(MenuItem(Cmd::DeleteBoard).Enabled);
    EXPECT_TRUE(m_script.MessageBoxes().empty()) << "no question without ConfirmDelete";
}

struct EditingChange
{
    const char *Name;
    int Command;
    bool AfterSavedEdit; // the collection was edited and saved first, so there is a step to undo
    bool Confirms;       // the command asks first and is answered Yes
};

class EditingChangeTest : public BoardEditTest, public testing::WithParamInterface<EditingChange>
{};

// Every editing command that changes the puzzle, or takes a change back, makes closing ask.
TEST_P(EditingChangeTest, AsksToSaveWhenTheWindowCloses)
{
    const EditingChange &c = GetParam();
    std::string player(81, '0');
    player[0] = Solution[0];
    m_window->OpenPath(WriteCollectionFile(QStringLiteral("edit.kelro"),
                                           {{PuzzleWithout({0, 1, 2, 30, 31}), "e", player}}));
    Run(Cmd::ToggleEditing);
    ASSERT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Editing);
    if (c.AfterSavedEdit) {
        Run(Cmd::BoxForced);
        Run(Cmd::Save);
        ASSERT_EQ(m_window->GetChangeLevel(), CMainWnd::Unchanged);
    }
    if (c.Confirms)
        m_script.AnswerMessageBox(IDYES);
    ASSERT_TRUE(Run(c.Command));
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);

    m_script.AnswerMessageBox(IDNO);
    m_window->close();
    ASSERT_FALSE(MessageTexts().empty());
    EXPECT_EQ(MessageTexts().back(), QStringLiteral("ｹﾞｰﾑをﾌｧｲﾙに保存しますか？"));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EditingChangeTest,
    testing::Values(EditingChange{"BoxForced", Cmd::BoxForced, false, false},
                    EditingChange{"RowColumnForced", Cmd::RowColumnForced, false, false},
                    EditingChange{"CellForced", Cmd::CellForced, false, false},
                    EditingChange{"AllForced", Cmd::AllForced, false, false},
                    EditingChange{"EraseDigits", Cmd::EraseDigits, false, false},
                    EditingChange{"Solve", Cmd::SolveAutomatically, false, false},
                    EditingChange{"Undo", Cmd::Undo, true, false},
                    EditingChange{"UndoAllEditing", Cmd::Restart, true, true}),
    [](const testing::TestParamInfo<EditingChange> &info) { return info.param.Name; });

} // namespace
