// A system without OpenSSL's libcrypto: a protected collection still opens and plays, and what
// needs its password says that the password cannot be checked, never that it is wrong.

#include "shellfixture.h"

#include "board/mapwnd.h"
#include "collection/cryptolibrary.h"
#include "collection/passworddigest.h"
#include "resources/commandids.h"

#include <gtest/gtest.h>

#include <cstring>
#include <dlfcn.h>
#include <memory>

// Takes the place of the system's function for the whole of this test program.
extern "C" void *dlopen(const char *file, int mode)
{
    if (file && std::strstr(file, "libcrypto")) {
        return nullptr;
    }
    using Function = void *(*)(const char *, int);
    static const auto real = reinterpret_cast<Function>(::dlsym(RTLD_NEXT, "dlopen"));
    return real ? real(file, mode) : nullptr;
}

namespace {

// The password "kagi", written where the library was at hand.
const std::string KagiDigest = "pbkdf2-sha256$1000$000102030405060708090a0b0c0d0e0f$"
                               "e80a3d257cf20296ced738dd0d310695258bc8bfdf447adcb7542b55668b4def";
const QString CannotCheck = QStringLiteral(
    "パスワードを確認できません。\n必要なライブラリ (libcrypto.so.3) が見つかりません。");

// A user who types the right password when asked and confirms every message; answers left
// unused are no fault here.
std::unique_ptr<CModalScript> typingThePassword()
{
    auto user = std::make_unique<CModalScript>();
    user->AnswerDialog(TypePassword("kagi"));
    for (int i = 0; i < 3; ++i)
        user->AnswerMessageBox(IDOK);
    return user;
}

std::vector<QString> texts(const CModalScript &script)
{
    std::vector<QString> texts;
    for (const CMessageBoxRequest &request : script.MessageBoxes())
        texts.push_back(request.Text);
    return texts;
}

class NoCryptoLibraryTest : public ShellTest
{
protected:
    QString WriteProtected(const QString &name, const char *comment)
    {
        auto arc = MakeCollection({{PuzzleWithout({0, 1, 2, 10}), comment}});
        arc->SetPasswordDigest(KagiDigest);
        const std::string bytes = WriteCollection(*arc, BoardSaveMode::SaveAll);
        return WriteFile(name, QByteArray(bytes.data(), qsizetype(bytes.size())));
    }
};

TEST_F(NoCryptoLibraryTest, IsReallyMissing)
{
    EXPECT_EQ(CCryptoLibrary::Get(), nullptr);
    EXPECT_FALSE(CPasswordDigest::IsAvailable());
    EXPECT_TRUE(CPasswordDigest::IsWellFormed(KagiDigest));
}

class NoCryptoCommandTest : public NoCryptoLibraryTest, public testing::WithParamInterface<int>
{};

TEST_P(NoCryptoCommandTest, ProtectedActionSaysThePasswordCannotBeChecked)
{
    m_window->OpenPath(WriteProtected(QStringLiteral("protected.kelro"), "b1"));
    ASSERT_NE(m_window->GetBoard()->GetMap(), nullptr) << "the collection opens and plays";
    const int empty = m_window->GetBoard()->GetMap()->GetEmptyCount();
    const std::unique_ptr<CModalScript> user = typingThePassword();
    Run(GetParam());
    EXPECT_TRUE(user->Dialogs().empty()) << "no password asked that could not be checked";
    EXPECT_EQ(texts(*user), std::vector<QString>{CannotCheck});
    EXPECT_EQ(user->MessageBoxes().back().Icon, MsgIcon::Exclamation);
    EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Solving);
    EXPECT_EQ(m_window->GetBoard()->GetMap()->GetEmptyCount(), empty) << "nothing solved";
    EXPECT_TRUE(m_window->GetBoard()->GetMarks().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Commands, NoCryptoCommandTest,
                         testing::Values(Cmd::ToggleEditing, Cmd::SolveAutomatically, Cmd::Hint,
                                         Cmd::CheckEntries));

TEST_F(NoCryptoLibraryTest, BoardsOfAProtectedFileAreNotInserted)
{
    m_window->OpenPath(WriteBoards(QStringLiteral("open.kelro"), 1));
    Run(Cmd::ToggleEditing);
    ASSERT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Editing);
    m_script.AnswerFileDialog(WriteProtected(QStringLiteral("protected.kelro"), "x1"));
    const std::unique_ptr<CModalScript> user = typingThePassword();
    Run(Cmd::InsertFromFile);
    EXPECT_TRUE(user->Dialogs().empty());
    EXPECT_EQ(texts(*user), std::vector<QString>{CannotCheck});
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1*");
}

} // namespace
