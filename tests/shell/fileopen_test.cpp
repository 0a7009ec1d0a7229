#include "shellfixture.h"

#include "board/mapwnd.h"
#include "collection/passworddigest.h"
#include "resources/commandids.h"
#include "settings/settings.h"
#include "shell/startpage.h"
#include "toolkit/cp932.h"

#include <QDir>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString Unsupported = QStringLiteral("この形式のファイルはサポートしていません。");
const QString CannotOpen = QStringLiteral("ファイルが開けません。");
const QString Damaged = QStringLiteral("問題集ファイルが壊れています。");
const QString BadVersion =
    QStringLiteral("問題集のバージョンが違います。\nVer 2.0 以降のプログラムをご利用ください。");
const QString ReadError = QStringLiteral("ファイルの読込中にエラーが発生しました。");
const QString NoBoards = QStringLiteral("ファイルに問題のデータがありません。");
const QString SaveQuestion = QStringLiteral("ｹﾞｰﾑをﾌｧｲﾙに保存しますか？");
const QString Reading = QStringLiteral("問題集を読み込んでいます…");

// A text collection of two boards with comments, an information line and no password.
QByteArray textCollection()
{
    QByteArray text = "*" + QByteArray::fromStdString(Cp932("練習用")) + "\n";
    text += "$" + QByteArray::fromStdString(Cp932("一番目")) + "\n>\n";
    for (int row = 0; row < 9; ++row)
        text +=
            QByteArray::fromStdString(PuzzleWithout({0, 10, 20}).substr(size_t(row) * 9, 9)) + "\n";
    text += "$" + QByteArray::fromStdString(Cp932("二番目")) + "\n>\n";
    for (int row = 0; row < 9; ++row)
        text += "1 2 3 | 0 0 0 | 0 0 0\n";
    return text;
}

// The 248-byte collection of one empty board with its version field replaced.
QByteArray withVersion(QByteArray bytes, int version)
{
    bytes[17] = char(version & 0xFF);
    bytes[18] = char((version >> 8) & 0xFF);
    return bytes;
}

QByteArray withCount(QByteArray bytes, int count)
{
    bytes[21] = char(count & 0xFF);
    return bytes;
}

class OpenTest : public ShellTest
{
protected:
    // A collection already open, so that a failed open can be seen to keep or replace it.
    void OpenFirst()
    {
        m_window->OpenPath(WriteBoards(QStringLiteral("first.kelro"), 2));
        ASSERT_EQ(CommentsOf(m_window->GetCollection()), "b1*|b2");
    }

    void Drop(const QStringList &paths)
    {
        auto *data = new QMimeData;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        data->setUrls(urls);
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &enter);
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &drop);
        delete data;
        Pump();
    }
};

TEST_F(OpenTest, CollectionFileShowsItsCurrentBoardInSolvingMode)
{
    const QString path =
        WriteCollectionFile(QStringLiteral("初級.kelro"),
                            {{PuzzleWithout({0}), "最初の面"}, {PuzzleWithout({1}), "二番目"}});
    m_window->OpenPath(path);
    EXPECT_TRUE(m_script.MessageBoxes().empty());
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("ケルロ - 初級"));
    EXPECT_EQ(m_window->GetTitle(), QStringLiteral("初級"));
    EXPECT_EQ(m_window->GetPathName(), path);
    EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Solving);
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Unchanged);
    ASSERT_NE(m_window->GetCurEntry(), nullptr);
    EXPECT_EQ(m_window->GetBoard()->GetMap(), m_window->GetCurEntry()->GetMap());
    EXPECT_EQ(Pane(1), QStringLiteral("最初の面"));
    EXPECT_EQ(Pane(2), QString());
}

TEST_F(OpenTest, ExtensionIsComparedWithoutCaseAndOnlyInTheFileName)
{
    const QString upper = WriteBoards(QStringLiteral("BOARDS.KEL"), 1);
    m_window->OpenPath(upper);
    EXPECT_TRUE(m_script.MessageBoxes().empty());
    EXPECT_EQ(m_window->GetTitle(), QStringLiteral("BOARDS"));
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1*");

    // A dot in a folder name is no extension.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("my.folder")));
    const QString noExtension = WriteBoards(QStringLiteral("my.folder/test"), 1);
    m_script.AnswerMessageBox(IDOK);
    m_window->OpenPath(noExtension);
    EXPECT_EQ(LastMessage().Text, Unsupported);
    EXPECT_EQ(m_window->GetTitle(), QStringLiteral("BOARDS"));
}

struct FailedOpen
{
    const char *Name;
    QByteArray Bytes; // written unless null
    bool Directory;   // a folder of that name instead of a file
    QString Message;  // empty: no message
    MsgIcon Icon;
    bool Replaced; // an empty collection titled after the file took the old one's place
};

class FailedOpenTest : public OpenTest, public testing::WithParamInterface<FailedOpen>
{};

TEST_P(FailedOpenTest, ShowsItsMessageAndKeepsOrReplacesTheCollection)
{
    const FailedOpen &c = GetParam();
    OpenFirst();
    const QString path = Path(QString::fromUtf8(c.Name));
    if (c.Directory)
        ASSERT_TRUE(QDir().mkpath(path));
    else if (!c.Bytes.isNull())
        WriteFile(QString::fromUtf8(c.Name), c.Bytes);

    if (!c.Message.isEmpty())
        m_script.AnswerMessageBox(IDOK);
    m_window->OpenPath(path);

    if (c.Message.isEmpty()) {
        EXPECT_TRUE(m_script.MessageBoxes().empty()) << LastMessage().Text.toStdString();
    } else {
        ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
        EXPECT_EQ(LastMessage().Text, c.Message);
        EXPECT_EQ(LastMessage().Icon, c.Icon);
        EXPECT_EQ(LastMessage().Caption, QStringLiteral("ケルロ"));
        EXPECT_EQ(LastMessage().Buttons, MsgButtons::OK);
    }
    if (c.Replaced) {
        ASSERT_NE(m_window->GetCollection(), nullptr);
        EXPECT_EQ(m_window->GetCollection()->GetCount(), 0);
        EXPECT_EQ(m_window->GetTitle(), QFileInfo(path).completeBaseName());
        EXPECT_EQ(m_window->GetBoard()->GetMap(), nullptr);
        // A plain save asks for a name instead of writing the empty collection over the file.
        EXPECT_EQ(m_window->GetPathName(), QString());
        EXPECT_EQ(Pane(1), QString());
    } else {
        EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1*|b2");
        EXPECT_EQ(m_window->GetTitle(), QStringLiteral("first"));
        EXPECT_EQ(m_window->GetBoard()->GetMap(), m_window->GetCurEntry()->GetMap());
    }
    if (!c.Directory && !c.Bytes.isNull()) {
        EXPECT_EQ(ReadFile(path), c.Bytes) << "the file that could not be read is untouched";
    }
}

const QByteArray OneEmptyBoard = [] {
    const std::string bytes =
        WriteCollection(*MakeCollection({{std::string(81, '0'), ""}}), BoardSaveMode::SaveAll);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}();

INSTANTIATE_TEST_SUITE_P(
    Outcomes, FailedOpenTest,
    testing::Values(
        FailedOpen{"a.doc", "x", false, Unsupported, MsgIcon::Exclamation, false},
        FailedOpen{"puzzle", "x", false, Unsupported, MsgIcon::Exclamation, false},
        FailedOpen{"missing.kelro", QByteArray(), false, CannotOpen, MsgIcon::Stop, false},
        FailedOpen{"missing.txt", QByteArray(), false, QString(), MsgIcon::None, false},
        FailedOpen{"cut.kelro", OneEmptyBoard.left(200), false, Damaged, MsgIcon::Stop, true},
        FailedOpen{"future.kel", withVersion(OneEmptyBoard, 200), false, BadVersion, MsgIcon::Stop,
                   true},
        FailedOpen{"folder.kelro", QByteArray(), true, CannotOpen, MsgIcon::Stop, false},
        FailedOpen{"folder.kel", QByteArray(), true, CannotOpen, MsgIcon::Stop, false},
        FailedOpen{"folder.txt", QByteArray(), true, CannotOpen, MsgIcon::Stop, false},
        FailedOpen{"empty.txt", "no boards here\n", false, NoBoards, MsgIcon::Exclamation, true}));

const QString NotesLost =
    QStringLiteral("ファイルのメモの部分が壊れているため、メモを読み込めませんでした。\n"
                   "問題はすべて読み込みました。");
const QString UnreadableEnd = QStringLiteral(
    "ファイルの終わりの部分を読み込めませんでした。\n問題やメモが欠けているかもしれません。");

// Two boards, the first with notes, with the notes block changed by change.
QByteArray withNotesBlock(const std::function<void(QByteArray &block)> &change)
{
    std::unique_ptr<CKelroArc> arc =
        MakeCollection({{PuzzleWithout({0, 1}), "n1"}, {PuzzleWithout({2}), "n2"}});
    const std::string plain = WriteCollection(*arc, BoardSaveMode::SaveAll);
    arc->GetFirst()->GetMap()->ToggleNote(0, 5);
    const std::string bytes = WriteCollection(*arc, BoardSaveMode::SaveAll);
    QByteArray block = QByteArray::fromStdString(bytes.substr(plain.size()));
    change(block);
    return QByteArray::fromStdString(plain) + block;
}

struct FileEndCase
{
    const char *Name;
    QByteArray Bytes;
    const char *Comments; // the boards read
    QString Message;
    bool FileKept; // the first save asks for a name instead of writing over the file
};

class FileEndTest : public OpenTest, public testing::WithParamInterface<FileEndCase>
{};

// What follows the boards could not be read: the boards open, the player is told once, and a
// file that may hold more boards is not written over by a plain save.
TEST_P(FileEndTest, OpensTheBoardsSaysOnceWhatWasLostAndKeepsTheFileSafe)
{
    const FileEndCase &c = GetParam();
    const QString path = WriteFile(QStringLiteral("end.kelro"), c.Bytes);
    m_script.AnswerMessageBox(IDOK);
    m_window->OpenPath(path);
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(LastMessage().Text, c.Message);
    EXPECT_EQ(LastMessage().Icon, MsgIcon::Exclamation);
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), c.Comments);
    EXPECT_EQ(m_window->GetTitle(), QStringLiteral("end"));
    EXPECT_EQ(m_window->GetBoard()->GetMap(),
              m_window->GetCurEntry() ? m_window->GetCurEntry()->GetMap() : nullptr);
    EXPECT_FALSE(m_window->GetCollection()->GetFirst() &&
                 m_window->GetCollection()->GetFirst()->GetMap()->HasNotes());

    const QString copy = Path(QStringLiteral("copy.kelro"));
    if (c.FileKept)
        m_script.AnswerFileDialog(copy);
    Run(Cmd::Save);
    EXPECT_EQ(m_script.FileDialogs().size(), c.FileKept ? 1u : 0u);
    EXPECT_EQ(m_script.MessageBoxes().size(), 1u) << LastMessage().Text.toStdString();
    const QString written = c.FileKept ? copy : path;
    const CollectionRead saved =
        ReadCollectionFile(QFile::encodeName(written).toStdString(), BoardSaveMode::SaveAll);
    ASSERT_EQ(saved.Result, FileResult::Ok);
    EXPECT_EQ(saved.Warning, ReadWarning::None);
    EXPECT_EQ(CommentsOf(saved.Arc.get()), c.Comments);
    if (c.FileKept) {
        EXPECT_EQ(ReadFile(path), c.Bytes);
        EXPECT_EQ(m_window->GetPathName(), copy);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileEndTest,
    testing::Values(
        FileEndCase{"NotesChecksumChanged", withNotesBlock([](QByteArray &b) { b.back() ^= 1; }),
                    "n1*|n2", NotesLost, false},
        FileEndCase{"NotesCutInsideTheSignature",
                    withNotesBlock([](QByteArray &b) { b.truncate(4); }), "n1*|n2", NotesLost,
                    false},
        FileEndCase{"NotesSignatureBitFlipped",
                    withNotesBlock([](QByteArray &b) { b[0] = char(b[0] ^ 1); }), "n1*|n2",
                    UnreadableEnd, true},
        FileEndCase{"OtherBytesAppended", OneEmptyBoard + "XYZ", "*", UnreadableEnd, true},
        FileEndCase{"TwoFilesJoined", OneEmptyBoard + OneEmptyBoard, "*", UnreadableEnd, true},
        FileEndCase{"CountMadeZero", withCount(OneEmptyBoard, 0), "", UnreadableEnd, true}),
    [](const testing::TestParamInfo<FileEndCase> &info) { return info.param.Name; });

TEST_F(OpenTest, TextFileHasNoPathSoItsSaveAsksForANameAfterItsTitle)
{
    const QString path = WriteFile(QStringLiteral("練習.txt"), textCollection());
    m_window->OpenPath(path);
    EXPECT_TRUE(m_script.MessageBoxes().empty());
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "一番目*|二番目");
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("ケルロ - 練習"));
    EXPECT_EQ(m_window->GetPathName(), QString());
    EXPECT_EQ(fromCp932(m_window->GetCollection()->GetFileInfo()), QStringLiteral("練習用"));

    m_script.AnswerFileDialog(QString()); // cancelled
    Run(Cmd::Save);
    ASSERT_EQ(m_script.FileDialogs().size(), 1u);
    const CFileDialogRequest &request = m_script.FileDialogs().front();
    EXPECT_FALSE(request.Open);
    EXPECT_EQ(request.FileName, QStringLiteral("練習.kelro"));
    EXPECT_EQ(request.Filter, QStringLiteral("Kelro Data File (*.kelro)|*.kelro||"));
    EXPECT_TRUE(request.OverwritePrompt);
}

TEST_F(OpenTest, OpenCommandAsksToSaveThenOffersCollectionAndTextFiles)
{
    OpenFirst();
    PostMessage(m_window.get(), 1127); // an edit
    Pump();
    const QString second = WriteBoards(QStringLiteral("second.kelro"), 3);
    m_script.AnswerMessageBox(IDNO);
    m_script.AnswerFileDialog(second);
    Run(Cmd::Open);

    ASSERT_EQ(MessageTexts(), std::vector<QString>{SaveQuestion});
    EXPECT_EQ(LastMessage().Icon, MsgIcon::Question);
    EXPECT_EQ(LastMessage().Buttons, MsgButtons::YesNo);
    ASSERT_EQ(m_script.FileDialogs().size(), 1u);
    const CFileDialogRequest &request = m_script.FileDialogs().front();
    EXPECT_TRUE(request.Open);
    EXPECT_TRUE(request.FileMustExist);
    EXPECT_EQ(request.FileName, QString());
    EXPECT_EQ(request.Filter, QStringLiteral("Kelro Data File (*.kelro)|*.kelro;*.kel|Kelro Text "
                                             "File (*.txt)|*.txt||"));
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1*|b2|b3");
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Unchanged);
}

TEST_F(OpenTest, CancelledOpenDialogAfterNoKeepsTheChangedCollection)
{
    OpenFirst();
    const QByteArray before = ReadFile(Path(QStringLiteral("first.kelro")));
    PostMessage(m_window.get(), 1127);
    Pump();
    m_script.AnswerMessageBox(IDNO);
    m_script.AnswerFileDialog(QString());
    Run(Cmd::Open);
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1*|b2");
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);
    EXPECT_EQ(ReadFile(Path(QStringLiteral("first.kelro"))), before);
}

TEST_F(OpenTest, OpeningWhileEditingReturnsToSolvingModeAndForgetsThePassword)
{
    auto protectedArc = MakeCollection({{PuzzleWithout({0}), "secret"}});
    protectedArc->SetPasswordDigest(CPasswordDigest::Create("abc", 1000));
    const std::string bytes = WriteCollection(*protectedArc, BoardSaveMode::SaveAll);
    const QString path =
        WriteFile(QStringLiteral("p.kelro"), QByteArray(bytes.data(), qsizetype(bytes.size())));
    m_window->OpenPath(path);
    m_script.AnswerDialog([](CDialog &dialog) {
        dialog.Control<QLineEdit>(1016)->setText(QStringLiteral("abc"));
        dialog.PressOK();
        return IDOK;
    });
    Run(Cmd::ToggleEditing);
    ASSERT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Editing);

    m_window->OpenPath(path);
    EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Solving);
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("ケルロ - p"));
    // The typed password was forgotten: entering editing mode asks again.
    m_script.AnswerDialog(IDCANCEL);
    Run(Cmd::ToggleEditing);
    EXPECT_EQ(m_script.Dialogs().size(), 2u);
    EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Solving);
}

TEST_F(OpenTest, OneDroppedFileReplacesAnUnchangedCollectionWithoutAQuestion)
{
    OpenFirst();
    Drop({WriteBoards(QStringLiteral("dropped.kelro"), 3)});
    EXPECT_TRUE(m_script.MessageBoxes().empty());
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1*|b2|b3");
    EXPECT_EQ(m_window->GetTitle(), QStringLiteral("dropped"));
}

struct DropAnswer
{
    int Answer;
    const char *SavedComments; // what the first file holds afterwards
};

class DropSaveTest : public OpenTest, public testing::WithParamInterface<DropAnswer>
{};

// An edited collection is not thrown away by a drop: the open command's question is asked first.
TEST_P(DropSaveTest, AsksBeforeTheDroppedFileReplacesAnEditedCollection)
{
    OpenFirst();
    m_window->GetCurEntry()->GetInfo()->Comment = "edited";
    PostMessage(m_window.get(), 1127);
    Pump();
    m_script.AnswerMessageBox(GetParam().Answer);
    Drop({WriteBoards(QStringLiteral("dropped.kelro"), 3)});
    EXPECT_EQ(MessageTexts(), std::vector<QString>{SaveQuestion});
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1*|b2|b3");
    const CollectionRead saved =
        ReadCollectionFile(QFile::encodeName(Path(QStringLiteral("first.kelro"))).toStdString(),
                           BoardSaveMode::SaveAll);
    EXPECT_EQ(CommentsOf(saved.Arc.get()), GetParam().SavedComments);
}

INSTANTIATE_TEST_SUITE_P(Answers, DropSaveTest,
                         testing::Values(DropAnswer{IDYES, "edited*|b2"},
                                         DropAnswer{IDNO, "b1*|b2"}));

TEST_F(OpenTest, DroppedFolderNamedLikeACollectionKeepsTheOpenOne)
{
    OpenFirst();
    const QString folder = Path(QStringLiteral("x.kelro"));
    ASSERT_TRUE(QDir().mkpath(folder));
    m_script.AnswerMessageBox(IDOK);
    Drop({folder});
    EXPECT_EQ(MessageTexts(), std::vector<QString>{CannotOpen});
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1*|b2");
    EXPECT_EQ(m_window->GetPathName(), Path(QStringLiteral("first.kelro")));
}

TEST_F(OpenTest, TwoDroppedFilesAreIgnored)
{
    OpenFirst();
    Drop(
        {WriteBoards(QStringLiteral("one.kelro"), 3), WriteBoards(QStringLiteral("two.kelro"), 4)});
    EXPECT_TRUE(m_script.MessageBoxes().empty());
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1*|b2");
}

TEST_F(OpenTest, DroppedUnsupportedFileIsRefusedLikeAChosenOne)
{
    m_script.AnswerMessageBox(IDOK);
    Drop({WriteFile(QStringLiteral("notes.md"), "# notes")});
    EXPECT_EQ(LastMessage().Text, Unsupported);
    EXPECT_EQ(m_window->GetCollection(), nullptr);
}

TEST_F(OpenTest, SavedPlayerDigitsFollowTheSaveModeWhenRead)
{
    std::string player(81, '0');
    player[0] = Solution[0];
    const QString path =
        WriteCollectionFile(QStringLiteral("played.kelro"), {{PuzzleWithout({0, 1}), "p", player}});
    theSettings.SaveMode(SaveAll);
    m_window->OpenPath(path);
    EXPECT_EQ(m_window->GetBoard()->GetMap()->GetNumber(0), Solution[0] - '0');
    theSettings.SaveMode(TimeTrial);
    m_window->OpenPath(path);
    EXPECT_EQ(m_window->GetBoard()->GetMap()->GetNumber(0), 0);
}

// Large enough that its read takes many blocks and far longer than the user below needs to
// press キャンセル; the same bytes for every test.
const QByteArray &largeCollection()
{
    static const QByteArray bytes = [] {
        auto arc = std::make_unique<CKelroArc>();
        const std::unique_ptr<CKelroArc> one = MakeCollection({{PuzzleWithout({0, 40}), ""}});
        for (int i = 1; i <= 60000; ++i) {
            CKelro *entry = arc->Append(CKelro::Create());
            *entry->GetMap() = *one->GetFirst()->GetMap();
            entry->GetInfo()->Comment = "L" + std::to_string(i);
        }
        arc->Move(MoveNumber, 3);
        const std::string written = WriteCollection(*arc, BoardSaveMode::SaveAll);
        return QByteArray(written.data(), qsizetype(written.size()));
    }();
    return bytes;
}

class LargeOpenTest : public OpenTest
{
protected:
    LargeOpenTest() { m_large = WriteFile(QStringLiteral("large.kelro"), largeCollection()); }

    QString m_large;
    CCancelPress m_press{m_window};
};

// Counts the progress windows that show while it lives.
class CProgressWatch : public QObject
{
public:
    CProgressWatch() { qApp->installEventFilter(this); }
    ~CProgressWatch() override { qApp->removeEventFilter(this); }
    CProgressWatch(const CProgressWatch &) = delete;
    CProgressWatch &operator=(const CProgressWatch &) = delete;

    int shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QProgressDialog *>(watched))
            ++shown;
        return false;
    }
};

TEST_F(LargeOpenTest, CompletedReadGivesTheCollectionOfTheFile)
{
    OpenFirst();
    m_window->OpenPath(m_large);
    EXPECT_TRUE(m_script.MessageBoxes().empty());
    const CollectionRead direct =
        ReadCollectionFile(QFile::encodeName(m_large).toStdString(), BoardSaveMode::SaveAll);
    ASSERT_NE(m_window->GetCollection(), nullptr);
    EXPECT_EQ(WriteCollection(*m_window->GetCollection(), BoardSaveMode::SaveAll),
              WriteCollection(*direct.Arc, BoardSaveMode::SaveAll));
    EXPECT_EQ(m_window->GetCurEntry()->GetPosition(), 3);
    EXPECT_EQ(m_window->GetBoard()->GetMap(), m_window->GetCurEntry()->GetMap());
    EXPECT_EQ(Pane(1), QStringLiteral("L3"));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("ケルロ - large"));
    EXPECT_EQ(m_window->GetPathName(), m_large);
    EXPECT_EQ(theSettings.RecentFiles.first(), m_large);
}

TEST_F(LargeOpenTest, SmallFilesShowNoProgressWindow)
{
    const CProgressWatch watch;
    m_window->OpenPath(WriteBoards(QStringLiteral("small.kelro"), 30));
    m_window->OpenPath(WriteFile(QStringLiteral("small.txt"), textCollection()));
    Pump();
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "一番目*|二番目");
    EXPECT_EQ(watch.shown, 0);
}

class CloseDuringReadTest : public LargeOpenTest, public testing::WithParamInterface<CloseGesture>
{};

// Closing the window while a large file is read gives up the read, as キャンセル would, and then
// closes the window with its save question.
TEST_P(CloseDuringReadTest, CancelsTheReadThenClosesAsUsual)
{
    OpenFirst();
    PostMessage(m_window.get(), 1127); // an edit: leaving asks whether to save
    Pump();
    const CCloseDuringWork user(m_window, GetParam());
    m_script.AnswerMessageBox(IDNO);
    m_window->OpenPath(m_large);
    EXPECT_TRUE(user.Closed());
    EXPECT_EQ(m_window->GetCollection()->GetCount(), 2) << "the read was given up";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_window->isVisible(); })) << "the window closes";
    EXPECT_EQ(MessageTexts(), std::vector<QString>{SaveQuestion});
}

INSTANTIATE_TEST_SUITE_P(Gestures, CloseDuringReadTest,
                         testing::Values(CloseGesture::CloseBox, CloseGesture::QuitKey),
                         [](const testing::TestParamInfo<CloseGesture> &info) {
                             return info.param == CloseGesture::CloseBox ? "CloseBox" : "QuitKey";
                         });

enum class OpenWay
{
    CommandLine,
    OpenCommand,
    Drop,
    RecentFile,
    InsertFromFile,
};

std::string wayName(const testing::TestParamInfo<OpenWay> &info)
{
    const char *names[] = {"CommandLine", "OpenCommand", "Drop", "RecentFile", "InsertFromFile"};
    return names[int(info.param)];
}

class CancelledOpenTest : public LargeOpenTest, public testing::WithParamInterface<OpenWay>
{};

// However the large file was to be opened, キャンセル leaves everything as it was, without a word.
TEST_P(CancelledOpenTest, KeepsTheOpenCollectionItsBoardAndTheRecentFiles)
{
    theSettings.AddRecentFile(m_large);
    OpenFirst();
    Run(Cmd::NextBoard);
    if (GetParam() == OpenWay::InsertFromFile)
        Run(Cmd::ToggleEditing);
    const CKelroArc *collection = m_window->GetCollection();
    const QStringList recent = theSettings.RecentFiles;
    const CMainWnd::Mode editMode = m_window->GetEditMode();
    const int changeLevel = m_window->GetChangeLevel();

    m_press.Start();
    switch (GetParam()) {
    case OpenWay::CommandLine:
        m_window->OpenPath(m_large);
        break;
    case OpenWay::OpenCommand:
        m_script.AnswerFileDialog(m_large);
        Run(Cmd::Open);
        break;
    case OpenWay::Drop:
        Drop({m_large});
        break;
    case OpenWay::RecentFile:
        Run(Cmd::RecentFile1 + 1);
        break;
    case OpenWay::InsertFromFile:
        m_script.AnswerFileDialog(m_large);
        Run(Cmd::InsertFromFile);
        break;
    }
    Pump();

    EXPECT_EQ(m_press.Label(), Reading);
    EXPECT_TRUE(m_script.MessageBoxes().empty()) << LastMessage().Text.toStdString();
    EXPECT_EQ(m_window->GetCollection(), collection);
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1|b2*");
    EXPECT_EQ(m_window->GetBoard()->GetMap(), m_window->GetCurEntry()->GetMap());
    EXPECT_EQ(Pane(1), QStringLiteral("b2"));
    EXPECT_EQ(m_window->GetTitle(), QStringLiteral("first"));
    EXPECT_EQ(m_window->GetPathName(), Path(QStringLiteral("first.kelro")));
    EXPECT_EQ(m_window->GetEditMode(), editMode);
    EXPECT_EQ(m_window->GetChangeLevel(), changeLevel);
    EXPECT_EQ(theSettings.RecentFiles, recent);
}

INSTANTIATE_TEST_SUITE_P(Ways, CancelledOpenTest,
                         testing::Values(OpenWay::CommandLine, OpenWay::OpenCommand, OpenWay::Drop,
                                         OpenWay::RecentFile, OpenWay::InsertFromFile),
                         wayName);

TEST_F(LargeOpenTest, CancelledReadFromTheStartPageKeepsThePage)
{
    theSettings.AddRecentFile(m_large);
    CreateWindow();
    QListWidget *list = m_window->GetStartPage()->List();
    m_press.Start();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    Pump();
    EXPECT_EQ(m_press.Label(), Reading);
    EXPECT_TRUE(m_script.MessageBoxes().empty());
    EXPECT_EQ(m_window->GetCollection(), nullptr);
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("ケルロ"));
    ASSERT_NE(m_window->GetStartPage(), nullptr);
    EXPECT_EQ(theSettings.RecentFiles, QStringList{m_large});
}

} // namespace
