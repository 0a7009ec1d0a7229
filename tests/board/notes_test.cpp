// Notes (メモ) and redo in the board windows, driven as a player drives them: note mode, Ctrl
// with a digit, the digit menu, automatic notes, what is drawn, and taking changes back and
// making them again.
#include "boardfixture.h"

#include "board/editwnd.h"
#include "board/solvwnd.h"
#include "resources/boardmessages.h"
#include "resources/commandids.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

using Messages = std::vector<int>;

const std::string Empty(81, '.');
// A given 5 in cell 0; cells 1 to 8 of row 0 empty.
const std::string GivenFive = "5" + std::string(80, '.');

std::int32_t bits(std::initializer_list<int> digits)
{
    std::int32_t mask = 0;
    for (const int d : digits)
        mask |= 1 << (d - 1);
    return mask;
}

class NotesTest : public BoardTest
{
protected:
    NotesTest() { theSettings.ErasePeerNotes = 1; }
    ~NotesTest() override { theSettings.ErasePeerNotes = 1; }

    CSolvWnd *OpenSolving(const std::string &cells) { return Open<CSolvWnd>(cells); }
    Messages Posted() { return Frame().TakeMessages(); }

    // A key press carrying the key code of the window system, as another layout sends it.
    void PressNative(Qt::Key key, const QString &text, quint32 scanCode,
                     Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
        QApplication::sendEvent(&Board(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, scanCode, 0, 0, text);
        QApplication::sendEvent(&Board(), &release);
    }

    // Where some pixel differs from the cell's background, as a 3 x 3 mask of note places.
    std::int32_t InkedPlaces(int cell)
    {
        const QImage image = Shot();
        const int c = Board().GetCellSize();
        const QPoint origin = Board().GetOrigin() + QPoint((cell % 9) * c, (cell / 9) * c);
        const COLORREF back = Background(cell);
        std::int32_t places = 0;
        for (int y = origin.y() + 2; y < origin.y() + c - 1; ++y) {
            for (int x = origin.x() + 2; x < origin.x() + c - 1; ++x) {
                if (fromQColor(image.pixelColor(x, y)) == back)
                    continue;
                const int column = std::min(2, (x - origin.x() - 1) * 3 / (c - 1));
                const int row = std::min(2, (y - origin.y() - 1) * 3 / (c - 1));
                places |= 1 << (row * 3 + column);
            }
        }
        return places;
    }
};

TEST_F(NotesTest, NoteModeTurnsDigitKeysIntoNotesAndZeroClearsThem)
{
    OpenSolving(Empty);
    EXPECT_FALSE(Checked(Cmd::NoteMode));
    Press(Qt::Key_N);
    EXPECT_TRUE(Checked(Cmd::NoteMode));
    Press(Qt::Key_Right); // shows the cursor on cell 0
    Type("3");
    Type("7");
    Type("9");
    Type("9");
    EXPECT_EQ(Map().GetNotes(0), bits({3, 7}));
    EXPECT_EQ(Map().GetNumber(0), 0);
    EXPECT_EQ(Posted(), (Messages{WM_BOARD_NOTE, WM_BOARD_NOTE, WM_BOARD_NOTE, WM_BOARD_NOTE}))
        << "notes touch the collection but start no clock";
    Type("0");
    EXPECT_EQ(Map().GetNotes(0), 0);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Map().GetNotes(0), bits({3, 7}));

    Press(Qt::Key_N);
    EXPECT_FALSE(Checked(Cmd::NoteMode));
    Type("4");
    EXPECT_EQ(Map().GetNumber(0), 4);
    EXPECT_EQ(Map().GetNotes(0), 0);
}

TEST_F(NotesTest, CtrlDigitTogglesANoteByKeyPositionWithoutTheMode)
{
    OpenSolving(Empty);
    Press(Qt::Key_Right);
    Press(Qt::Key_4, Qt::ControlModifier);
    // AZERTY types "&" on the key of 1 and "é" on the key of 2.
    PressNative(Qt::Key_Ampersand, QStringLiteral("&"), 10, Qt::ControlModifier);
    PressNative(Qt::Key_Eacute, QStringLiteral("é"), 11, Qt::ControlModifier);
    EXPECT_EQ(Map().GetNotes(0), bits({1, 2, 4}));
    EXPECT_EQ(Map().GetNumber(0), 0);
    EXPECT_FALSE(Checked(Cmd::NoteMode));
    // Without Ctrl the same key is the digit the layout types, as before.
    PressNative(Qt::Key_1, QStringLiteral("1"), 10, Qt::ShiftModifier);
    EXPECT_EQ(Map().GetNumber(0), 1);
}

TEST_F(NotesTest, NotesGoOnlyIntoCellsThePlayerMayFill)
{
    OpenSolving(GivenFive.substr(0, 1) + "?c" + std::string(78, '.'));
    Run(Cmd::NoteMode);
    for (const int cell : {0, 1, 2}) {
        MoveCursorTo(cell);
        Type("6");
        Press(Qt::Key_6, Qt::ControlModifier);
    }
    EXPECT_FALSE(Map().HasNotes());
    EXPECT_FALSE(Enabled(Cmd::Undo));
    EXPECT_EQ(Posted(), Messages{});
}

TEST_F(NotesTest, DigitMenuInNoteModeTogglesNotesAndShowsThemChecked)
{
    OpenSolving(GivenFive);
    Run(Cmd::NoteMode);
    RightClick(Centre(1), Cmd::MenuDigit1 + 2);
    RightClick(Centre(1), Cmd::MenuDigit1 + 5);
    EXPECT_EQ(Map().GetNotes(1), bits({3, 6}));
    const std::vector<MenuItemState> items = RightClick(Centre(1), Cmd::MenuErase);
    for (const MenuItemState &item : items) {
        if (item.Id >= Cmd::MenuDigit1 && item.Id <= Cmd::MenuDigit9) {
            const int digit = item.Id - Cmd::MenuDigit1 + 1;
            EXPECT_TRUE(item.Enabled) << digit;
            EXPECT_EQ(item.Checked, digit == 3 || digit == 6) << digit;
        }
    }
    EXPECT_EQ(Map().GetNotes(1), 0) << "取消 clears the cell's notes";
    EXPECT_EQ(EnabledIds(RightClick(Centre(0))), std::vector<int>{}) << "a given takes no notes";
}

TEST_F(NotesTest, AutomaticNotesAreTheCandidatesInOneStepAndClearingIsAnother)
{
    OpenSolving(GivenFive);
    EXPECT_FALSE(Enabled(Cmd::ClearNotes));
    Run(Cmd::AutoNotes);
    EXPECT_EQ(Map().GetNotes(1), bits({1, 2, 3, 4, 6, 7, 8, 9}));
    EXPECT_EQ(Map().GetNotes(80), AllDigits);
    EXPECT_EQ(Map().GetNotes(0), 0);
    EXPECT_TRUE(Enabled(Cmd::ClearNotes));
    Run(Cmd::ClearNotes);
    EXPECT_FALSE(Map().HasNotes());
    Run(Cmd::Undo);
    EXPECT_EQ(Map().GetNotes(80), AllDigits);
    Run(Cmd::Undo);
    EXPECT_FALSE(Map().HasNotes());
    EXPECT_EQ(Posted(), (Messages{WM_BOARD_NOTE, WM_BOARD_NOTE}));
}

struct PeerRuleCase
{
    const char *Name;
    int Setting;
    std::int32_t PeerNotes; // what is left of the notes {2, 7} of cell 8, a peer of cell 1
};

class PeerRuleTest : public NotesTest, public testing::WithParamInterface<PeerRuleCase>
{};

TEST_P(PeerRuleTest, PlacingADigitTakesItOutOfThePeersNotesWhenTheSettingSaysSo)
{
    theSettings.ErasePeerNotes = GetParam().Setting;
    OpenSolving(Empty);
    MoveCursorTo(8);
    Press(Qt::Key_2, Qt::ControlModifier);
    Press(Qt::Key_7, Qt::ControlModifier);
    MoveCursorTo(80);
    Press(Qt::Key_7, Qt::ControlModifier); // not a peer of cell 1
    MoveCursorTo(1);
    Type("7");
    EXPECT_EQ(Map().GetNotes(8), GetParam().PeerNotes);
    EXPECT_EQ(Map().GetNotes(80), bits({7}));
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Map().GetNotes(8), bits({2, 7}));
}

INSTANTIATE_TEST_SUITE_P(Settings, PeerRuleTest,
                         testing::Values(PeerRuleCase{"On", 1, bits({2})},
                                         PeerRuleCase{"Off", 0, bits({2, 7})}),
                         [](const testing::TestParamInfo<PeerRuleCase> &info) {
                             return std::string(info.param.Name);
                         });

TEST_F(NotesTest, NotesAreDrawnSmallInTheirPlacesAndShareTheEmphasis)
{
    theSettings.NoteNumber = 0x204080;
    OpenSolving(Empty);
    MoveCursorTo(10);
    Press(Qt::Key_1, Qt::ControlModifier);
    Press(Qt::Key_5, Qt::ControlModifier);
    Press(Qt::Key_9, Qt::ControlModifier);
    MoveCursorTo(20); // the cursor colour off cell 10
    EXPECT_EQ(InkedPlaces(10), bits({1, 5, 9}));
    EXPECT_EQ(Background(10), theSettings.BackGround);
    EXPECT_FALSE(HasInk(10, theSettings.EmphasizedNum));
    Run(Cmd::Emphasis1 + 4);
    EXPECT_TRUE(HasInk(10, theSettings.EmphasizedNum)) << "the emphasised 5 among the notes";
    EXPECT_EQ(Background(10), theSettings.BackGround) << "the cell itself is not emphasised";
    MoveCursorTo(10);
    Type("3");
    EXPECT_FALSE(HasInk(10, theSettings.NoteNumber)) << "a digit replaces the notes";
}

TEST_F(NotesTest, RedoMakesAgainWhatUndoTookBackUntilANewChange)
{
    OpenSolving(GivenFive);
    EXPECT_FALSE(Enabled(Cmd::Redo));
    MoveCursorTo(1);
    Type("3");
    Press(Qt::Key_4, Qt::ControlModifier);
    MoveCursorTo(2);
    Press(Qt::Key_4, Qt::ControlModifier);
    const std::string cells = CellsOf(Map());
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Map().GetNotes(2), 0);
    EXPECT_TRUE(Enabled(Cmd::Redo));
    Press(Qt::Key_Y, Qt::ControlModifier);
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(CellsOf(Map()), cells);
    EXPECT_EQ(Map().GetNotes(2), bits({4}));
    EXPECT_FALSE(Enabled(Cmd::Redo));

    Press(Qt::Key_Z, Qt::ControlModifier);
    MoveCursorTo(3);
    Type("8");
    EXPECT_FALSE(Enabled(Cmd::Redo)) << "a new change drops what could be redone";
}

TEST_F(NotesTest, RedoInTheEditorIsAnEdit)
{
    Open<CEditWnd>(GivenFive);
    Run(Cmd::Rotate);
    Run(Cmd::Undo);
    EXPECT_EQ(CellsOf(Map()), GivenFive);
    Frame().TakeMessages();
    Run(Cmd::Redo);
    EXPECT_EQ(Map().GetNumber(8), 5);
    EXPECT_EQ(Frame().TakeMessages(), Messages{WM_BOARD_CHANGE});
}

} // namespace
