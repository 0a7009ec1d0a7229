#include "testframe.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int CmdDigit = 10;
constexpr int CmdQuestion = 11;
constexpr int CmdUndo = 12;
constexpr int CmdSpace = 13;
constexpr int CmdUp = 14;

constexpr AccelEntry testAccelerators[] = {
    {AccelChar, '1', {}, CmdDigit},
    {AccelChar, '?', {}, CmdQuestion},
    {AccelKey, Qt::Key_Z, Qt::ControlModifier, CmdUndo},
    {AccelKey, Qt::Key_Space, {}, CmdSpace},
    {AccelKey, Qt::Key_Up, {}, CmdUp},
    {AccelKey, Qt::Key_S, Qt::ControlModifier, CmdSave},
};

// A frame whose focused child logs the keys that reach it.
class KeyFrame : public TestFrame
{
public:
    KeyFrame()
    {
        for (int id : {CmdDigit, CmdQuestion, CmdUndo, CmdSpace, CmdUp})
            AddCommand(id, [this, id] { commands.push_back(id); });
        AddCommand(ID_DEFAULT_HELP, [this] {
            if (onDefaultHelp)
                onDefaultHelp();
        });
        LoadAccelTable(testAccelerators);
        child->setFocusPolicy(Qt::StrongFocus);
        child->installEventFilter(&keys);
        show();
        child->setFocus();
    }

    struct KeyLog : QObject
    {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress)
                seen.push_back(static_cast<QKeyEvent *>(event)->key());
            return false;
        }
        std::vector<int> seen;
    } keys;
    std::vector<int> commands;
    std::function<void()> onDefaultHelp;
};

void press(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &event);
}

TEST(Accelerators, KeysBecomeCommandsBeforeTheFocusedChildSeesThem)
{
    struct Case
    {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        QString Text;
        int Command; // 0: the child gets the key
    } cases[] = {
        {Qt::Key_1, {}, "1", CmdDigit},
        {Qt::Key_1, Qt::KeypadModifier, "1", CmdDigit},          // the number pad types "1" too
        {Qt::Key_Question, Qt::ShiftModifier, "?", CmdQuestion}, // characters ignore modifiers
        {Qt::Key_Exclam, Qt::ShiftModifier, "!", 0},
        {Qt::Key_Z, Qt::ControlModifier, "\x1a", CmdUndo},
        {Qt::Key_Z, {}, "z", 0},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a", 0}, // keys test modifiers
        {Qt::Key_Space, {}, " ", CmdSpace},
        {Qt::Key_Up, Qt::KeypadModifier, "", CmdUp},
        {Qt::Key_Up, Qt::AltModifier, "", 0},
    };
    for (const Case &c : cases) {
        KeyFrame frame;
        press(frame.child, c.Key, c.Modifiers, c.Text);
        SCOPED_TRACE(c.Text.toStdString() + " key " + std::to_string(c.Key));
        if (c.Command) {
            EXPECT_EQ(frame.commands, std::vector<int>{c.Command});
            EXPECT_TRUE(frame.keys.seen.empty());
        } else {
            EXPECT_TRUE(frame.commands.empty());
            EXPECT_EQ(frame.keys.seen, std::vector<int>{c.Key});
        }
    }
}

TEST(Accelerators, DisabledCommandIsDroppedAndTheKeyStillEaten)
{
    KeyFrame frame;
    frame.canSave = false;
    press(frame.child, Qt::Key_S, Qt::ControlModifier, "\x13");
    EXPECT_TRUE(frame.log.empty());
    EXPECT_TRUE(frame.keys.seen.empty());
    frame.canSave = true;
    press(frame.child, Qt::Key_S, Qt::ControlModifier, "\x13");
    EXPECT_EQ(frame.log, std::vector<std::string>{"save"});
}

TEST(Accelerators, InactiveWhileAModalDialogRuns)
{
    KeyFrame frame;
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    press(frame.child, Qt::Key_1, {}, "1");
    EXPECT_TRUE(frame.commands.empty());
    dialog.hide();
    press(frame.child, Qt::Key_1, {}, "1");
    EXPECT_EQ(frame.commands, std::vector<int>{CmdDigit});
}

TEST(Accelerators, F1AsksForHelpWhichFallsBackToTheDefaultHelp)
{
    KeyFrame frame;
    int defaultHelp = 0;
    frame.onDefaultHelp = [&] { ++defaultHelp; };
    press(frame.child, Qt::Key_F1, {}, "");
    EXPECT_EQ(defaultHelp, 1);
    press(frame.child, Qt::Key_F1, Qt::ShiftModifier, "");
    EXPECT_EQ(defaultHelp, 1);
}

TEST(Accelerators, F1InAnOpenMenuClosesItAndAsksForHelp)
{
    KeyFrame frame;
    int defaultHelp = 0;
    frame.onDefaultHelp = [&] { ++defaultHelp; };
    frame.SetMenu(testMenu);
    QAction *file = frame.menuBar()->actions()[0];
    frame.menuBar()->setActiveAction(file);
    ASSERT_TRUE(file->menu()->isVisible());
    press(file->menu(), Qt::Key_F1, {}, "");
    QApplication::processEvents();
    EXPECT_FALSE(file->menu()->isVisible());
    EXPECT_EQ(defaultHelp, 1);
}

TEST(Accelerators, KeysOfOtherWindowsAreLeftAlone)
{
    KeyFrame frame;
    QWidget other;
    other.show();
    press(&other, Qt::Key_1, {}, "1");
    EXPECT_TRUE(frame.commands.empty());
}

TEST(Accelerators, MenusWalkedWithTheKeyboardKeepTheirKeys)
{
    KeyFrame frame;
    frame.SetMenu(testMenu);
    QAction *file = frame.menuBar()->actions()[0];
    frame.menuBar()->setActiveAction(file); // opens "File" as a user's Alt+F would
    ASSERT_TRUE(file->menu()->isVisible());
    press(file->menu(), Qt::Key_Down, {}, "");
    press(file->menu(), Qt::Key_Up, {}, "");
    press(frame.menuBar(), Qt::Key_Up, {}, "");
    EXPECT_TRUE(frame.commands.empty());
}

} // namespace
