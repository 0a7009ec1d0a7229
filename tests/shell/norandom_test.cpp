// Without secure random bytes a text file's password cannot be set: the file is not opened as
// if it had none.

#include "failingrandom.h"
#include "shellfixture.h"

#include "collection/collectionfile.h"
#include "resources/commandids.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const QString NoPassword =
    QStringLiteral("パスワードを設定できないため、ファイルを開けませんでした。");

QByteArray protectedText()
{
    QByteArray text = "%kagi\n$c\n>\n";
    for (int row = 0; row < 9; ++row)
        text += QByteArray::fromStdString(std::string(Solution).substr(size_t(row) * 9, 9)) + "\n";
    return text;
}

TEST(NoSecureRandom, TextWithAPasswordLineIsRefused)
{
    const QByteArray text = protectedText();
    CFailingRandom failing;
    std::istringstream in(text.toStdString());
    CKelroArc arc;
    EXPECT_FALSE(arc.ReadText(in));
    EXPECT_EQ(arc.CheckPassword(), 0);
    EXPECT_EQ(FileResultMessage(FileResult::NoPassword), NoPassword.toStdString());
}

class NoSecureRandomShell : public ShellTest
{};

TEST_F(NoSecureRandomShell, OpeningTheTextFileTellsAndKeepsTheOpenCollection)
{
    m_window->OpenPath(WriteBoards(QStringLiteral("first.kelro"), 2));
    const QString path = WriteFile(QStringLiteral("protected.txt"), protectedText());
    m_script.AnswerMessageBox(IDOK);
    {
        CFailingRandom failing;
        m_window->OpenPath(path);
    }
    EXPECT_EQ(MessageTexts(), std::vector<QString>{NoPassword});
    EXPECT_EQ(LastMessage().Icon, MsgIcon::Stop);
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1*|b2");
}

} // namespace
