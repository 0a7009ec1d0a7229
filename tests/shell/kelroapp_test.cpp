// Start and exit: the settings key, the command line, the close flow and the settings written back.

#include "shellfixture.h"

#include "board/mapwnd.h"
#include "kelroversion.h"
#include "resources/commandids.h"
#include "settings/settings.h"
#include "shell/kelroapp.h"
#include "toolkit/messageevent.h"
#include "toolkit/statusbar.h"
#include "toolkit/toolbar.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>

namespace {

class AppTest : public testing::Test
{
protected:
    AppTest()
    {
        Store().clear();
        theSettings = CSettings();
    }
    ~AppTest() override
    {
        if (m_app && m_app->GetMainWnd())
            m_app->GetMainWnd()->close();
        m_app.reset();
        EXPECT_TRUE(m_script.AllAnswered());
    }

    static QSettings Store()
    {
        return QSettings(QStringLiteral("Vantrel"), QStringLiteral("KelroPro"));
    }

    CMainWnd *Start(const QStringList &arguments)
    {
        m_app = std::make_unique<CKelroApp>();
        EXPECT_TRUE(m_app->InitInstance(QStringList{QStringLiteral("kelro")} + arguments));
        QApplication::processEvents();
        return m_app->GetMainWnd();
    }

    // Closes the main window as the close box does and ends the program.
    void Stop()
    {
        m_app->GetMainWnd()->close();
        QApplication::processEvents();
        m_app->ExitInstance();
    }

    QString WriteBoards(const QString &name, int count)
    {
        std::vector<BoardSpec> boards;
        for (int i = 1; i <= count; ++i)
            boards.push_back({PuzzleWithout({i}), "b" + std::to_string(i)});
        const std::string bytes = WriteCollection(*MakeCollection(boards), BoardSaveMode::SaveAll);
        const QString path = QDir(m_folder.path()).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes.data(), qint64(bytes.size()));
        return path;
    }

    QTemporaryDir m_folder;
    CModalScript m_script;
    std::unique_ptr<CKelroApp> m_app;
};

TEST_F(AppTest, FirstRunOpensTheDefaultWindowWithoutACollection)
{
    CMainWnd *window = Start({});
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ケルロ"));
    EXPECT_EQ(window->GetCollection(), nullptr);
    EXPECT_TRUE(window->GetMainBar()->isVisible());
    EXPECT_TRUE(window->StatusBar()->isVisible());
    EXPECT_GE(window->width(), 400);
    EXPECT_GE(window->height(), 400);
    EXPECT_EQ(theSettings.MainWndClass, window->objectName());
    EXPECT_EQ(window->GetBoard()->objectName(), theSettings.BoardWndClass);
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Vantrel"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("KelroPro"));
    // The desktop entry of the package carries the same name.
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(KELRO_PACKAGING_DIR "/") +
                                  QGuiApplication::desktopFileName() + QStringLiteral(".desktop")))
        << QGuiApplication::desktopFileName().toStdString();
    // Qt's standard buttons speak Japanese.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              QStringLiteral("キャンセル"));
}

// One name everywhere: screen readers hear the game's name, docks find its desktop entry by the
// window class (on X11 the application name, which the settings are kept under).
TEST_F(AppTest, GameCarriesItsNameForScreenReadersAndDocksWhileTheSettingsKeepTheirs)
{
    Start({});
    QAccessibleInterface *application =
        QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->role(), QAccessible::Application);
    EXPECT_EQ(application->text(QAccessible::Name), QStringLiteral("ケルロ"));
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Vantrel"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("KelroPro"));
    Stop();
    EXPECT_TRUE(Store().contains(QStringLiteral("Property/Flags"))) << "Vantrel/KelroPro";

    QSettings entry(QStringLiteral(KELRO_PACKAGING_DIR "/") + QGuiApplication::desktopFileName() +
                        QStringLiteral(".desktop"),
                    QSettings::IniFormat);
    EXPECT_EQ(entry.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString(),
              QCoreApplication::applicationName());
}

TEST_F(AppTest, FirstArgumentIsOpenedAndFurtherOnesIgnored)
{
    const QString first = WriteBoards(QStringLiteral("first.kelro"), 2);
    const QString second = WriteBoards(QStringLiteral("second.kelro"), 3);
    CMainWnd *window = Start({first, second});
    EXPECT_EQ(CommentsOf(window->GetCollection()), "b1*|b2");
    EXPECT_EQ(window->GetEditMode(), CMainWnd::Mode::Solving);
    EXPECT_EQ(window->GetBoard()->GetMap(), window->GetCurEntry()->GetMap());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ケルロ - first"));
}

TEST_F(AppTest, UnsupportedArgumentIsReportedOverTheVisibleWindow)
{
    bool visible = false;
    m_script.AnswerMessageBox([&](const CMessageBoxRequest &request) {
        visible = request.Parent && request.Parent->isVisible();
        return IDOK;
    });
    CMainWnd *window = Start({QStringLiteral("/tmp/letter.doc")});
    EXPECT_TRUE(visible);
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes().front().Text,
              QStringLiteral("この形式のファイルはサポートしていません。"));
    EXPECT_EQ(window->GetCollection(), nullptr);
}

TEST_F(AppTest, ClosingStoresTheRestoredRectangleAndExitWritesTheSettings)
{
    CMainWnd *window = Start({});
    window->setGeometry(40, 50, 520, 560);
    QApplication::processEvents();
    window->showMaximized();
    QApplication::processEvents();
    window->ExecuteCommand(Cmd::ToolBar);
    Stop();

    EXPECT_EQ(theSettings.WindowRect.Left, 40);
    EXPECT_EQ(theSettings.WindowRect.Top, 50);
    EXPECT_EQ(theSettings.WindowRect.Right, 560);
    EXPECT_EQ(theSettings.WindowRect.Bottom, 610);
    QSettings store = Store();
    EXPECT_EQ(store.value(QStringLiteral("Window/Reft")).toInt(), 40);
    EXPECT_EQ(store.value(QStringLiteral("Window/Bottom")).toInt(), 610);
    EXPECT_EQ(store.value(QStringLiteral("Property/Flags")).toUInt() & ShowToolBar, 0u);

    // The next run opens restored at that rectangle, with the toolbar still hidden.
    theSettings = CSettings();
    CMainWnd *again = Start({});
    EXPECT_FALSE(again->isMaximized());
    EXPECT_EQ(again->geometry(), QRect(40, 50, 520, 560));
    EXPECT_FALSE(again->GetMainBar()->isVisible());
}

TEST_F(AppTest, ClosingATimedBoardWithOnlyTouchedAnswersAsksNothing)
{
    theSettings.SaveMode(TimeTrial);
    Store().setValue(QStringLiteral("Property/Savemode"), 2);
    CMainWnd *window = Start({WriteBoards(QStringLiteral("timed.kelro"), 1)});
    PostMessage(window, 1125);
    QApplication::processEvents();
    ASSERT_TRUE(window->IsClockRunning());
    Stop();
    EXPECT_TRUE(m_script.MessageBoxes().empty());
}

TEST_F(AppTest, ExitCommandAndCloseBoxBothAskToSaveAnEdit)
{
    for (const bool byCommand : {true, false}) {
        CMainWnd *window = Start({WriteBoards(QStringLiteral("edited.kelro"), 1)});
        PostMessage(window, 1127);
        QApplication::processEvents();
        m_script.AnswerMessageBox(IDNO);
        if (byCommand)
            window->ExecuteCommand(Cmd::Exit);
        else
            window->close();
        EXPECT_FALSE(window->isVisible());
        m_app->ExitInstance();
    }
    ASSERT_EQ(m_script.MessageBoxes().size(), 2u);
    EXPECT_EQ(m_script.MessageBoxes()[0].Text, QStringLiteral("ｹﾞｰﾑをﾌｧｲﾙに保存しますか？"));
    EXPECT_EQ(m_script.MessageBoxes()[1].Text, m_script.MessageBoxes()[0].Text);
}

TEST_F(AppTest, AboutBoxAndHelpContentsAreTheApplicationsCommands)
{
    CMainWnd *window = Start({});
    m_script.AnswerDialog([](CDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ケルロについて"));
        QStringList texts;
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(QStringLiteral("ケルロ  Version " KELRO_VERSION)))
            << texts.join(u'|').toStdString();
        return IDOK;
    });
    EXPECT_TRUE(window->ExecuteCommand(Cmd::About));
    EXPECT_EQ(m_script.Dialogs(), std::vector<QString>{QStringLiteral("CAboutDlg")});
    EXPECT_TRUE(window->ExecuteCommand(Cmd::HelpContents));
    ASSERT_EQ(m_script.OpenedUrls().size(), 1u);
    EXPECT_TRUE(
        m_script.OpenedUrls().front().toLocalFile().endsWith(QStringLiteral("/index.html")));
}

} // namespace
