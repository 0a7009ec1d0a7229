#include "toolkit/helpviewer.h"
#include "toolkit/modalscript.h"

#include <QFile>
#include <QTemporaryDir>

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
