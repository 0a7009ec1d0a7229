// Ways back to collections: the recent files, the shipped collections, the start page and the
// collection reopened at start.

#include "shellfixture.h"

#include "board/mapwnd.h"
#include "resources/commandids.h"
#include "settings/settings.h"
#include "shell/shippedcollections.h"
#include "shell/startpage.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProxyStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Compared as a whole string by the tests for files that have gone missing.
const QString CannotOpen = QStringLiteral("ファイルが開けません。");

class RecentTest : public ShellTest
{
protected:
    RecentTest()
    {
        // Copies of the shipped collections, so that a test that saved one could not harm them.
        const QString shipped = Path(QStringLiteral("shipped"));
        // QFile::copy does not create folders, so the target has to exist first.
        QDir().mkpath(shipped);
        for (const char *name : {"shokyu.kelro", "chukyu.kelro", "jokyu.kelro"})
            QFile::copy(QStringLiteral(KELRO_SAMPLES_DIR "/") + name,
                        shipped + QStringLiteral("/") + name);
        // The folders are set before the window is made, so that it finds the copies from the
        // start.
        SetShippedFolders({shipped});
        CreateWindow();
    }
    // The folders are not held by the window but shared across tests, so they are cleared before
    // the next one.
    ~RecentTest() override { SetShippedFolders({}); }

    // index counts from 0 and relies on the recent file commands having consecutive ids: index 1
    // is the entry shown as "&2".
    QString ItemText(int index) { return MenuItem(Cmd::RecentFile1 + index).Text; }
};

} // namespace

TEST_F(RecentTest, OpenedAndSavedCollectionsComeFirst)
{
    // An empty list still shows one entry, a disabled placeholder that cannot be chosen.
    EXPECT_EQ(ItemText(0), QStringLiteral("(なし)"));
    EXPECT_FALSE(MenuItem(Cmd::RecentFile1).Enabled);
    const QString a = WriteBoards(QStringLiteral("a.kelro"), 2);
    const QString b = WriteBoards(QStringLiteral("b.kelro"), 3);
    m_window->OpenPath(a);
    m_window->OpenPath(b);
    // The file opened last comes first. Only the start of the text is compared, as more may follow
    // the name.
    EXPECT_TRUE(ItemText(0).startsWith(QStringLiteral("&1 b.kelro"))) << ItemText(0).toStdString();
    EXPECT_TRUE(ItemText(1).startsWith(QStringLiteral("&2 a.kelro"))) << ItemText(1).toStdString();
    // Chooses the second entry, a.kelro, which moves to the front and leaves b.kelro second.
    Run(Cmd::RecentFile1 + 1);
    EXPECT_EQ(m_window->GetTitle(), QStringLiteral("a"));
    EXPECT_EQ(theSettings.RecentFiles.first(), QFileInfo(a).absoluteFilePath());

    m_script.AnswerFileDialog(Path(QStringLiteral("c.kelro")));
    Run(Cmd::SaveAs);
    // The new name goes in front of a and b. Comparing the whole list also catches a duplicate or
    // a wrong order.
    EXPECT_EQ(theSettings.RecentFiles,
              (QStringList{QFileInfo(Path(QStringLiteral("c.kelro"))).absoluteFilePath(),
                           QFileInfo(a).absoluteFilePath(), QFileInfo(b).absoluteFilePath()}));
}

TEST_F(RecentTest, AMissingFileIsReportedAndRemoved)
{
    const QString gone = WriteBoards(QStringLiteral("gone.kelro"), 2);
    m_window->OpenPath(WriteBoards(QStringLiteral("kept.kelro"), 1));
    m_window->OpenPath(gone);
    // Removed only after it was opened, so the list still names it, in first place.
    QFile::remove(gone);
    m_script.AnswerMessageBox(IDOK);
    Run(Cmd::RecentFile1);
    EXPECT_EQ(LastMessage().Text, CannotOpen);
    EXPECT_EQ(LastMessage().Icon, MsgIcon::Stop);
    // Only the missing file leaves the list: kept.kelro moves up to the first entry and the second
    // is disabled.
    EXPECT_EQ(theSettings.RecentFiles.size(), 1);
    EXPECT_TRUE(ItemText(0).startsWith(QStringLiteral("&1 kept.kelro")));
    EXPECT_FALSE(MenuItem(Cmd::RecentFile1 + 1).Enabled);
    EXPECT_EQ(m_window->GetTitle(), QStringLiteral("gone")); // the open collection stays
}

TEST_F(RecentTest, ShippedCollectionsOpenAndASaveAsksForAName)
{
    // ShippedCollectionPath counts from 1 while the command takes an offset from 0, so 3 here and
    // + 2 below both mean jokyu.kelro.
    const QByteArray original = ReadFile(ShippedCollectionPath(3));
    Run(Cmd::ShippedCollection1 + 2);
    ASSERT_NE(m_window->GetCollection(), nullptr);
    EXPECT_EQ(m_window->GetCollection()->GetCount(), 30);
    EXPECT_EQ(m_window->GetTitle(), QStringLiteral("jokyu"));
    // Opening a shipped collection does not enter it among the recent files.
    EXPECT_TRUE(theSettings.RecentFiles.isEmpty());
    // An empty name stands for a cancelled file dialog.
    m_script.AnswerFileDialog(QString());
    Run(Cmd::Save);
    EXPECT_EQ(m_script.FileDialogs().size(), 1u);
    // Save on a shipped collection must ask for a name, and with a dialog for saving, not for
    // opening.
    EXPECT_FALSE(m_script.FileDialogs().front().Open);
    EXPECT_EQ(ReadFile(ShippedCollectionPath(3)), original);
}

TEST_F(RecentTest, StartPageListsRecentAndShippedCollectionsForClickAndKeys)
{
    theSettings.AddRecentFile(
        QFileInfo(WriteBoards(QStringLiteral("mine.kelro"), 2)).absoluteFilePath());
    // The window is made again so that its start page is built with the recent file just added.
    CreateWindow();
    CStartPage *page = m_window->GetStartPage();
    ASSERT_NE(page, nullptr);
    QListWidget *list = page->List();
    // Two headings, the recent file and the three shipped collections.
    ASSERT_EQ(list->count(), 6);
    EXPECT_EQ(list->item(1)->text().trimmed(), QStringLiteral("mine.kelro"));
    // Row 0 is a heading, so the selection starts on row 1, the first entry that can be opened.
    EXPECT_EQ(list->currentRow(), 1);
    // The page must cover the whole board window, starting at its top left corner.
    EXPECT_EQ(page->geometry(), m_window->GetBoard()->rect());

    // The arrows skip the heading of the shipped ones; Enter opens.
    QTest::keyClick(list, Qt::Key_Down);
    // Row 2 is the second heading, so one key press goes from row 1 to row 3. The next reaches row
    // 4, the second shipped collection, which is chukyu.
    EXPECT_EQ(list->currentRow(), 3);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    Pump();
    ASSERT_NE(m_window->GetCollection(), nullptr);
    EXPECT_EQ(m_window->GetTitle(), QStringLiteral("chukyu"));
    // Opening a collection takes the start page away, so page and list must not be used from here
    // on.
    EXPECT_EQ(m_window->GetStartPage(), nullptr);
}

TEST_F(RecentTest, StartPageOpensWithOneClick)
{
    theSettings.AddRecentFile(
        QFileInfo(WriteBoards(QStringLiteral("mine.kelro"), 2)).absoluteFilePath());
    CreateWindow();
    QListWidget *list = m_window->GetStartPage()->List();
    const QRect row = list->visualItemRect(list->item(1));
    // Item rectangles are in the coordinates of the viewport, and the viewport is what receives
    // mouse events, so the click goes there and not to the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    Pump();
    EXPECT_EQ(m_window->GetTitle(), QStringLiteral("mine"));
    EXPECT_EQ(m_window->GetStartPage(), nullptr);
}

// Desktops differ in whether one click or two activate a list item; the list's own activation
// comes on top of the click either way.
class SingleClickActivation : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *answer) const override
    {
        // Only this hint is forced; the others go on to the base style, so the list otherwise
        // looks and behaves as usual.
        if (hint == SH_ItemView_ActivateItemOnSingleClick)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

enum class Gesture
{
    Click,
    DoubleClick,
    Enter
};

// Name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct ChoiceCase
{
    const char *Name;
    bool SingleClickStyle;
    Gesture Action;
};

class StartPageChoiceTest : public RecentTest, public testing::WithParamInterface<ChoiceCase>
{};

// A missing file tells so each time it is chosen: the message counts the choices.
TEST_P(StartPageChoiceTest, OneGestureChoosesOnce)
{
    // This file is never written, so opening it fails every time and the start page stays.
    theSettings.AddRecentFile(Path(QStringLiteral("gone.kelro")));
    CreateWindow();
    QListWidget *list = m_window->GetStartPage()->List();
    SingleClickActivation style;
    if (GetParam().SingleClickStyle)
        list->setStyle(&style);
    ASSERT_EQ(list->item(1)->text().trimmed(), QStringLiteral("gone.kelro"));
    // Enter acts on the current row, so it is set here; the mouse gestures use the point below
    // instead.
    list->setCurrentRow(1);
    const QPoint row = list->visualItemRect(list->item(1)).center();
    // Room for a second message, which must not come.
    CModalScript answers;
    answers.AnswerMessageBox(IDOK);
    answers.AnswerMessageBox(IDOK);
    switch (GetParam().Action) {
    case Gesture::Click:
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
        break;
    case Gesture::DoubleClick:
        // What the window system delivers: press, release, double click, release.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, row);
        break;
    case Gesture::Enter:
        QTest::keyClick(list, Qt::Key_Return);
        break;
    }
    Pump();
    // Exactly one message means exactly one choice. Two would mean that the click and the list's
    // activation, or both clicks of a double click, were each taken as a choice.
    ASSERT_EQ(answers.MessageBoxes().size(), 1u);
    EXPECT_EQ(answers.MessageBoxes().front().Text, CannotOpen);
    // A widget does not own the style set on it, so the local style is taken off before it goes
    // out of scope.
    list->setStyle(nullptr);
}

// Three gestures under two styles give six cases; the lambda names each test after its case, so a
// failure tells both.
INSTANTIATE_TEST_SUITE_P(
    BothStyles, StartPageChoiceTest,
    testing::Values(ChoiceCase{"ClickWhereTwoActivate", false, Gesture::Click},
                    ChoiceCase{"DoubleClickWhereTwoActivate", false, Gesture::DoubleClick},
                    ChoiceCase{"EnterWhereTwoActivate", false, Gesture::Enter},
                    ChoiceCase{"ClickWhereOneActivates", true, Gesture::Click},
                    ChoiceCase{"DoubleClickWhereOneActivates", true, Gesture::DoubleClick},
                    ChoiceCase{"EnterWhereOneActivates", true, Gesture::Enter}),
    [](const testing::TestParamInfo<ChoiceCase> &info) { return info.param.Name; });

TEST_F(RecentTest, TheCollectionOfTheLastExitReopensAtItsBoard)
{
    const QString path = WriteBoards(QStringLiteral("last.kelro"), 4);
    m_window->OpenPath(path);
    // The collection opens at board 1, so two steps lead to board 3. LastBoard counts from 1 and
    // holds 3 after the window closes.
    Run(Cmd::NextBoard);
    Run(Cmd::NextBoard);
    m_window->close();
    EXPECT_EQ(theSettings.LastCollection, QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(theSettings.LastBoard, 3);

    CreateWindow();
    EXPECT_FALSE(m_window->ReopenLastCollection()) << "off by default";
    EXPECT_NE(m_window->GetStartPage(), nullptr);
    theSettings.ReopenLast = 1;
    EXPECT_TRUE(m_window->ReopenLastCollection());
    // The star marks the current board, so the third one is current again.
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1|b2|b3*|b4");

    // A last collection that has since been deleted is passed over silently at start, unlike a
    // missing file the user chose, which brings a message.
    QFile::remove(path);
    CreateWindow();
    EXPECT_FALSE(m_window->ReopenLastCollection());
    EXPECT_EQ(m_window->GetCollection(), nullptr);
    EXPECT_TRUE(m_script.MessageBoxes().empty());
}
