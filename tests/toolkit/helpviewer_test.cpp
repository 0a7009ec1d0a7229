#include "toolkit/helpviewer.h"
#include "toolkit/helpwindow.h"
#include "toolkit/modalscript.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

TEST(HelpViewer, OpensTheFirstFolderHoldingThePageAtItsAnchor)
{
    QTemporaryDir first, second;
    QFile page(second.filePath("index.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html></html>");
    page.close();
    SetHelpFolders({first.path(), second.path()});
    CModalScript script;

    EXPECT_TRUE(OpenHelp("index.html"));
    EXPECT_TRUE(OpenHelp("index.html", "topic1"));
    EXPECT_FALSE(OpenHelp("missing.html"));
    SetHelpFolders({});

    ASSERT_EQ(script.OpenedUrls().size(), 2u);
    EXPECT_EQ(script.OpenedUrls()[0].toLocalFile(), second.filePath("index.html"));
    EXPECT_EQ(script.OpenedUrls()[1].fragment(), "topic1");
}

TEST(HelpViewer, DefaultFoldersLieBesideTheProgramAndUnderTheInstallPrefix)
{
    const QStringList folders = HelpFolders();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_TRUE(folders[0].endsWith("/help"));
    EXPECT_TRUE(folders[1].contains("/share/"));
}

} // namespace

namespace {

void writePage(const QTemporaryDir &folder, const char *name, const QByteArray &html)
{
    QFile page(folder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(html);
}

// Help works on a desktop where nothing opens web pages: the program shows it itself.
TEST(HelpWindow, ShowsThePageInTheOwnersOneHelpWindowAndFollowsLinksThere)
{
    QTemporaryDir folder;
    writePage(folder, "index.html",
              "<html><head><title>目次</title></head><body><a href=\"play.html#assist\">遊び方</a>"
              "</body></html>");
    writePage(folder, "play.html",
              "<html><head><title>遊び方</title></head><body><p id=\"assist\">補助</p>"
              "</body></html>");
    QWidget owner;
    CModalHost host;
    host.ShowHelp(QUrl::fromLocalFile(folder.filePath("index.html")), &owner);
    auto *help = owner.findChild<CHelpWindow *>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("目次"));
    EXPECT_TRUE(help->Browser()->toPlainText().contains(QStringLiteral("遊び方")));

    emit help->Browser()->anchorClicked(QUrl("play.html#assist"));
    EXPECT_EQ(help->Browser()->source().fileName(), "play.html");
    EXPECT_EQ(help->windowTitle(), QStringLiteral("遊び方"));

    host.ShowHelp(QUrl::fromLocalFile(folder.filePath("index.html")), &owner);
    EXPECT_EQ(owner.findChildren<CHelpWindow *>().size(), 1) << "one window, reused";
    EXPECT_EQ(help->Browser()->source().fileName(), "index.html");
}

} // namespace
