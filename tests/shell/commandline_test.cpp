// The command line: help and version answered without a display, unknown options refused with
// exit status 2, files and Qt's own options passed on; Ctrl+Q ends the game like 終了.

#include "shellfixture.h"

#include "board/mapwnd.h"
#include "kelroversion.h"
#include "resources/commandids.h"
#include "shell/commandline.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct ProgramRun
{
    int Status = -1;
    QString Out;
    QString Err;
};

// Runs a built program with no display at all, as from a text console.
ProgramRun RunWithoutDisplay(const QString &program, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {status, QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

struct ProgramCase
{
    const char *Program;
    QStringList Arguments;
    int Status;
    const char *OutContains; // empty: nothing on standard output
    const char *ErrContains; // empty: nothing on standard error
};

class CommandLineProgramTest : public testing::TestWithParam<ProgramCase>
{};

TEST_P(CommandLineProgramTest, AnswersOnTheTerminalWithoutADisplay)
{
    const ProgramCase &c = GetParam();
    const QString program = QString::fromUtf8(c.Program) == QStringLiteral("kelro")
                                ? QStringLiteral(KELRO_GAME_PATH)
                                : QStringLiteral(KELRO_TOOL_PATH);
    const ProgramRun run = RunWithoutDisplay(program, c.Arguments);
    EXPECT_EQ(run.Status, c.Status) << run.Err.toStdString();
    if (*c.OutContains)
        EXPECT_TRUE(run.Out.contains(QString::fromUtf8(c.OutContains))) << run.Out.toStdString();
    else
        EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
    if (*c.ErrContains) {
        EXPECT_TRUE(run.Err.contains(QString::fromUtf8(c.ErrContains))) << run.Err.toStdString();
        EXPECT_EQ(run.Err.count(u'\n'), 1) << "one line: " << run.Err.toStdString();
    } else {
        EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, CommandLineProgramTest,
    testing::Values(ProgramCase{"kelro", {"--help"}, 0, "--version", ""},
                    ProgramCase{"kelro", {"-h"}, 0, "[file]", ""},
                    ProgramCase{"kelro", {"--version"}, 0, "kelro " KELRO_VERSION "\n", ""},
                    ProgramCase{"kelro", {"-v", "board.kelro"}, 0, "kelro " KELRO_VERSION, ""},
                    ProgramCase{"kelro", {"--frobnicate"}, 2, "", "frobnicate"},
                    ProgramCase{"kelro", {"-x", "board.kelro"}, 2, "", "kelro: "},
                    ProgramCase{
                        "kelro-tool", {"--version"}, 0, "kelro-tool " KELRO_VERSION "\n", ""}));

TEST(CommandLineTest, VersionIsTwoOrLaterInTheFormOfThePackage)
{
    const QStringList parts = QStringLiteral(KELRO_VERSION).split(u'.');
    ASSERT_EQ(parts.size(), 3);
    EXPECT_GE(parts[0].toInt(), 2);
}

struct FilesCase
{
    QStringList Arguments; // after the program's name
    QStringList Files;
};

class CommandLineFilesTest : public testing::TestWithParam<FilesCase>
{};

TEST_P(CommandLineFilesTest, FilesArePassedOnInOrder)
{
    const CommandLine command =
        ParseCommandLine(QStringList{QStringLiteral("kelro")} + GetParam().Arguments);
    EXPECT_FALSE(command.ExitCode.has_value());
    EXPECT_EQ(command.Files, GetParam().Files);
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineFilesTest,
                         testing::Values(FilesCase{{}, {}}, FilesCase{{"a.kelro"}, {"a.kelro"}},
                                         FilesCase{{"a.kelro", "b.txt"}, {"a.kelro", "b.txt"}},
                                         FilesCase{{"-platform", "xcb", "a.kelro"}, {"a.kelro"}},
                                         FilesCase{{"a.kelro", "-style", "fusion"}, {"a.kelro"}},
                                         FilesCase{{"--", "-dash.kelro"}, {"-dash.kelro"}},
                                         FilesCase{{"問題集.kelro"}, {"問題集.kelro"}}));

class QuitKeyTest : public ShellTest
{};

TEST_F(QuitKeyTest, CtrlQClosesTheWindowAfterTheSaveQuestionAndIsShownInTheMenu)
{
    CreateWindow();
    m_window->OpenPath(WriteBoards(QStringLiteral("quit.kelro"), 1));
    Pump();
    EXPECT_EQ(MenuItem(Cmd::Exit).Text, QStringLiteral("終了(&E)\tCtrl+Q"));
    m_window->show();
    PostMessage(m_window.get(), 1127);
    Pump();
    m_script.AnswerMessageBox(IDNO);
    QTest::keyClick(m_window->GetBoard(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(m_window->isVisible());
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes()[0].Text, QStringLiteral("ｹﾞｰﾑをﾌｧｲﾙに保存しますか？"));
}

} // namespace
