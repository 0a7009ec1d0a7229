// The save commands against places that refuse the file: a folder that cannot be written, a
// file that may not be replaced, a file system that fills up part-way, a folder in place of the
// chosen file. Each time the user is told "ファイルが書けません。", the collection's file stays
// byte for byte, nothing is left beside it, and the change level, title and path stay.
#include "shellfixture.h"

#include "resources/boardmessages.h"
#include "resources/commandids.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace {

const QString CannotWrite = QStringLiteral("ファイルが書けません。");
constexpr uid_t NobodyId = 65534;

// Root writes wherever it likes; while this lives the process acts as nobody, real and
// effective alike as Qt's checks look at both, and the saved identity brings root back.
class ActingAsNobody
{
public:
    ActingAsNobody()
        : m_wasRoot(::geteuid() == 0)
    {
        m_acting = !m_wasRoot || ::setresuid(NobodyId, NobodyId, 0) == 0;
    }
    ~ActingAsNobody()
    {
        if (m_wasRoot && m_acting) {
            [[maybe_unused]] const int restored = ::setresuid(0, 0, 0);
        }
    }
    ActingAsNobody(const ActingAsNobody &) = delete;
    ActingAsNobody &operator=(const ActingAsNobody &) = delete;

    bool Acting() const { return m_acting; }

private:
    bool m_wasRoot;
    bool m_acting = false;
};

// A collection file of count boards.
QByteArray boardsFile(int count)
{
    std::vector<BoardSpec> specs;
    for (int i = 0; i < count; ++i)
        specs.push_back({PuzzleWithout({i % 81, 40}), "board " + std::to_string(i)});
    const std::string bytes = WriteCollection(*MakeCollection(specs), BoardSaveMode::SaveAll);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

class SaveFailureTest : public ShellTest
{
protected:
    // Opens a collection of boards from folder (by default the test's own) and edits it.
    void OpenEdited(const QString &folder, int boards)
    {
        m_boardsPath = QDir(folder).filePath(QStringLiteral("boards.kelro"));
        m_before = boardsFile(boards);
        QFile file(m_boardsPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(m_before), m_before.size());
        file.close();
        m_window->OpenPath(m_boardsPath);
        ASSERT_NE(m_window->GetCollection(), nullptr);
        PostMessage(m_window.get(), WM_BOARD_CHANGE);
        Pump();
        ASSERT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);
        m_names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        m_boardsFolder = folder;
    }

    void SaveExpectingTheWriteError(int command)
    {
        m_script.AnswerMessageBox(IDOK);
        Run(command);
    }

    void ExpectNothingChanged()
    {
        EXPECT_EQ(LastMessage().Text, CannotWrite);
        EXPECT_EQ(LastMessage().Icon, MsgIcon::Exclamation);
        EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);
        EXPECT_EQ(m_window->GetTitle(), QStringLiteral("boards"));
        EXPECT_EQ(m_window->GetPathName(), QFileInfo(m_boardsPath).absoluteFilePath());
        EXPECT_TRUE(ReadFile(m_boardsPath) == m_before) << "the old file changed";
        EXPECT_EQ(
            QDir(m_boardsFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            m_names);
    }

    QString m_boardsPath;
    QString m_boardsFolder;
    QByteArray m_before;
    QStringList m_names;
};

constexpr QFile::Permissions ReadAndSearch = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions Everything =
    ReadAndSearch | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

TEST_F(SaveFailureTest, ReadOnlyFolder)
{
    OpenEdited(m_folder.path(), 3);
    ASSERT_TRUE(QFile::setPermissions(m_folder.path(), ReadAndSearch));
    {
        const ActingAsNobody nobody;
        if (!nobody.Acting())
            GTEST_SKIP() << "cannot act as nobody";
        SaveExpectingTheWriteError(Cmd::Save);
    }
    QFile::setPermissions(m_folder.path(), Everything);
    ExpectNothingChanged();
}

TEST_F(SaveFailureTest, ReadOnlyFile)
{
    OpenEdited(m_folder.path(), 3);
    ASSERT_TRUE(QFile::setPermissions(m_folder.path(), Everything));
    ASSERT_TRUE(QFile::setPermissions(m_boardsPath,
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    {
        const ActingAsNobody nobody;
        if (!nobody.Acting())
            GTEST_SKIP() << "cannot act as nobody";
        SaveExpectingTheWriteError(Cmd::Save);
    }
    ExpectNothingChanged();
}

TEST_F(SaveFailureTest, FolderChosenInPlaceOfTheFile)
{
    OpenEdited(m_folder.path(), 3);
    const QString folderAsFile = Path(QStringLiteral("other.kelro"));
    ASSERT_TRUE(QDir().mkdir(folderAsFile));
    WriteFile(QStringLiteral("other.kelro/inside.txt"), "kept");
    m_names = QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    m_script.AnswerFileDialog(folderAsFile);
    SaveExpectingTheWriteError(Cmd::SaveAs);
    ExpectNothingChanged();
    EXPECT_TRUE(QFileInfo(folderAsFile).isDir());
    EXPECT_EQ(QDir(folderAsFile).entryList(QDir::Files), QStringList{QStringLiteral("inside.txt")});
    EXPECT_EQ(ReadFile(Path(QStringLiteral("other.kelro/inside.txt"))), QByteArray("kept"));
}

// A tmpfs with room for the old file and half of the new one, mounted for this thread only; as
// root a mount namespace is enough, otherwise a user namespace is needed, which a process with
// threads cannot enter.
bool mountSmallFileSystem(const QString &where, qint64 bytes)
{
    const int flags = ::geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS;
    if (::unshare(flags) != 0)
        return false;
    const std::string options = "size=" + std::to_string(bytes);
    return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", where.toLocal8Bit().constData(), "tmpfs", 0, options.c_str()) == 0;
}

TEST_F(SaveFailureTest, FileSystemFullPartWay)
{
    const QString small = Path(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkdir(small));
    const qint64 oldSize = boardsFile(1500).size();
    if (!mountSmallFileSystem(small, oldSize + oldSize / 2))
        GTEST_SKIP() << "cannot mount a small file system here";
    OpenEdited(small, 1500);
    SaveExpectingTheWriteError(Cmd::Save);
    ExpectNothingChanged();
    ::umount2(small.toLocal8Bit().constData(), MNT_DETACH);
}

} // namespace
