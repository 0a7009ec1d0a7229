// Files too large for memory: reading them fails with its own message and loses nothing that is
// open. The allocation limit of this program stands for the machine's memory.

#include "allocationlimit.h"
#include "shellfixture.h"

#include "board/mapwnd.h"
#include "collection/collectionfile.h"
#include "resources/commandids.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

constexpr std::size_t Limit = 1 << 20;
const QString OutOfMemoryMessage =
    QStringLiteral("メモリが足りないため、ファイルを読み込めませんでした。");

// One board whose comment alone is four times the limit.
std::string hugeCollection()
{
    auto arc = std::make_unique<CKelroArc>();
    arc->Append(CKelro::Create())->GetInfo()->Comment = std::string(4 * Limit, 'x');
    return WriteCollection(*arc, BoardSaveMode::SaveAll);
}

QByteArray hugeText()
{
    QByteArray text = "$" + QByteArray(4 * Limit, 'x') + "\n>\n";
    for (int row = 0; row < 9; ++row)
        text += "000000000\n";
    return text;
}

TEST(OutOfMemory, ReadersReportItInsteadOfThrowing)
{
    const std::string bytes = hugeCollection();
    std::istringstream stream(bytes);
    CAllocationLimit limit(Limit);
    EXPECT_EQ(ReadCollection(bytes, BoardSaveMode::SaveAll).Result, FileResult::OutOfMemory);
    EXPECT_EQ(ReadCollection(stream, BoardSaveMode::SaveAll).Result, FileResult::OutOfMemory);
    EXPECT_EQ(FileResultMessage(FileResult::OutOfMemory), OutOfMemoryMessage.toStdString());
}

class OutOfMemoryShell : public ShellTest
{
protected:
    void OpenFirst()
    {
        m_window->OpenPath(WriteBoards(QStringLiteral("first.kelro"), 2));
        ASSERT_EQ(CommentsOf(m_window->GetCollection()), "b1*|b2");
        m_window->GetCurEntry()->GetInfo()->Comment = "unsaved";
        Run(Cmd::ToggleEditing);
        PostMessage(m_window.get(), 1127);
        Pump();
    }

    void ExpectKept()
    {
        ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
        EXPECT_EQ(LastMessage().Text, OutOfMemoryMessage);
        EXPECT_EQ(LastMessage().Icon, MsgIcon::Stop);
        EXPECT_EQ(CommentsOf(m_window->GetCollection()), "unsaved*|b2");
        EXPECT_EQ(m_window->GetPathName(), Path(QStringLiteral("first.kelro")));
        EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);
        EXPECT_EQ(m_window->GetBoard()->GetMap(), m_window->GetCurEntry()->GetMap());
    }
};

class OutOfMemoryOpen : public OutOfMemoryShell, public testing::WithParamInterface<const char *>
{};

TEST_P(OutOfMemoryOpen, KeepsTheCollectionWithItsUnsavedWork)
{
    const std::string bytes = hugeCollection();
    const QString name = QString::fromUtf8(GetParam());
    const QString path = WriteFile(name, name.endsWith(QStringLiteral(".txt"))
                                             ? hugeText()
                                             : QByteArray(bytes.data(), qsizetype(bytes.size())));
    OpenFirst();
    m_script.AnswerMessageBox(IDOK);
    {
        CAllocationLimit limit(Limit);
        m_window->OpenPath(path);
    }
    ExpectKept();
}

INSTANTIATE_TEST_SUITE_P(Files, OutOfMemoryOpen, testing::Values("huge.kelro", "huge.txt"));

TEST_F(OutOfMemoryShell, InsertingFromFileInsertsNothing)
{
    const std::string bytes = hugeCollection();
    OpenFirst();
    m_script.AnswerFileDialog(
        WriteFile(QStringLiteral("huge.kelro"), QByteArray(bytes.data(), qsizetype(bytes.size()))));
    m_script.AnswerMessageBox(IDOK);
    {
        CAllocationLimit limit(Limit);
        Run(Cmd::InsertFromFile);
    }
    ExpectKept();
}

} // namespace
