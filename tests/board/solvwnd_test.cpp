/*
 * Drives a solving window through keys, clicks, menus and direct calls, then compares the cells,
 * the undo state, the drawn pixels and the messages sent to the frame with what the action should
 * leave behind. A test opens a board from a string of cells, acts on it and reads the outcome
 * through the shared fixture. Message checks rely on Posted(), which empties the frame's list, so
 * a comparison covers only what came after the previous one. Settings that a test changes are set
 * before the board they concern is opened.
 */
#include "boardfixture.h"

#include "board/solvwnd.h"
#include "resources/boardmessages.h"
#include "resources/commandids.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRawFont>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Messages = std::vector<int>;

// In the cell strings a digit is a given, '.' is an empty cell, '?' a mark, and a letter the
// player's digit counted from a = 1, so c is 3, d is 4 and e is 5. The hint and solve boards write
// empty cells as 0.
const std::string Empty(81, '.');
// Row 0: a given 5 in cell 0, the player's 3 in cell 1, cells 2 to 8 empty; the player's 4 in
// cell 10.
const std::string Mixed = "5c......."
                          ".d......." +
                          std::string(63, '.');

const std::vector<int> DigitItems = {Cmd::MenuDigit1 + 0, Cmd::MenuDigit1 + 1, Cmd::MenuDigit1 + 2,
                                     Cmd::MenuDigit1 + 3, Cmd::MenuDigit1 + 4, Cmd::MenuDigit1 + 5,
                                     Cmd::MenuDigit1 + 6, Cmd::MenuDigit1 + 7, Cmd::MenuDigit1 + 8};

// Takes ids by value, so DigitItems itself stays unchanged. The extra ids go behind the digits,
// where the menu has its separator (0) and the erase item.
std::vector<int> digitsAnd(std::vector<int> ids, std::initializer_list<int> more)
{
    ids.insert(ids.end(), more);
    return ids;
}

std::vector<int> digitItems(std::initializer_list<int> digits)
{
    std::vector<int> ids;
    for (const int d : digits)
        ids.push_back(Cmd::MenuDigit1 + d - 1);
    return ids;
}

class SolvingTest : public BoardTest
{
protected:
    CSolvWnd *OpenSolving(const std::string &cells) { return Open<CSolvWnd>(cells); }
    Messages Posted() { return Frame().TakeMessages(); }
};

// --- Keys ---------------------------------------------------------------------------------

TEST_F(SolvingTest, FirstDigitKeyOnlyShowsTheCursorTheSecondPlacesTheDigit)
{
    // The cursor starts out hidden on cell 0. The first key is spent on showing it, so the 7 leads
    // to no number, message or undo step.
    OpenSolving(Empty);
    Type("7");
    EXPECT_TRUE(Board().IsCursorShown());
    EXPECT_EQ(Map().GetNumber(0), 0);
    EXPECT_EQ(Posted(), Messages{});
    EXPECT_FALSE(Enabled(Cmd::Undo));

    Type("7");
    EXPECT_EQ(Map().GetNumber(0), 7);
    EXPECT_FALSE(Map().IsConst(0));
    EXPECT_TRUE(HasInk(0, theSettings.Number));
    EXPECT_EQ(Posted(), Messages{WM_BOARD_START});
    EXPECT_TRUE(Enabled(Cmd::Undo));

    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Map().GetNumber(0), 0);
    EXPECT_FALSE(Enabled(Cmd::Undo));
    EXPECT_FALSE(HasInk(0, theSettings.Number));
}

TEST_F(SolvingTest, GivensAndQuestionMarksRefuseEveryMove)
{
    OpenSolving("5?" + std::string(79, '.'));
    for (const int cell : {0, 1}) {
        MoveCursorTo(cell);
        Type("3");
        Type("0");
        Press(Qt::Key_Space);
    }
    EXPECT_EQ(CellsOf(Map()), "5?" + std::string(79, '.'));
    EXPECT_EQ(Posted(), Messages{});
    EXPECT_FALSE(Enabled(Cmd::Undo));
}

TEST_F(SolvingTest, ZeroAndSpaceEraseTheCellAndUndoBringsTheDigitBack)
{
    OpenSolving(Mixed);
    MoveCursorTo(1);
    Type("0");
    EXPECT_EQ(Map().GetNumber(1), 0);
    MoveCursorTo(10);
    Press(Qt::Key_Space);
    EXPECT_EQ(Map().GetNumber(10), 0);
    // Each erase is a move of its own with its own message, so two undo steps are needed. They run
    // backwards, cell 10 first and then cell 1.
    EXPECT_EQ(Posted(), (Messages{WM_BOARD_START, WM_BOARD_START}));
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(CellsOf(Map()), Mixed);
}

TEST_F(SolvingTest, RetypingTheSameDigitIsAMoveThatKeepsTheDigit)
{
    OpenSolving(Mixed);
    MoveCursorTo(1);
    Type("3");
    EXPECT_EQ(Map().GetNumber(1), 3);
    // The cell looks the same, but the move is still recorded: it posts its message and enables
    // undo, and undoing it puts a 3 back over a 3.
    EXPECT_TRUE(Enabled(Cmd::Undo));
    EXPECT_EQ(Posted(), Messages{WM_BOARD_START});
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Map().GetNumber(1), 3);
}

TEST_F(SolvingTest, KeyboardEntryIsNeverFilteredAndDuplicatesShowAtOnce)
{
    // This flag thins out the digit menu, as SolvingMenuTest shows. Set here, it proves that typed
    // digits do not pass through the same filter.
    theSettings.Flags |= DisableIllegal;
    OpenSolving(Mixed);
    MoveCursorTo(2);
    Type("5");
    EXPECT_EQ(Map().GetNumber(2), 5);
    MoveCursorTo(3);
    EXPECT_EQ(Background(0), theSettings.DuplicateNum);
    EXPECT_EQ(Background(2), theSettings.DuplicateNum);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Background(0), theSettings.BackGround);
    EXPECT_EQ(Background(2), theSettings.BackGround);
}

TEST_F(SolvingTest, BackspaceAndQuestionKeyDoNothing)
{
    OpenSolving(Mixed);
    MoveCursorTo(1);
    Press(Qt::Key_Backspace);
    Type("?");
    EXPECT_EQ(CellsOf(Map()), Mixed);
    EXPECT_EQ(Board().GetCursor(), 1);
    EXPECT_EQ(Posted(), Messages{});
}

// --- Completion ---------------------------------------------------------------------------

TEST_F(SolvingTest, CompletingTheBoardPostsClearOnceAndEndsUndo)
{
    theSettings.CompFrame = 0x00C0C0;
    OpenSolving(SolutionWithPlayerCells({0, 1}, true));
    MoveCursorTo(1);
    Type("3");
    // Emphasises digit 3, so that the zero read after completion shows the emphasis being switched
    // off and not merely never set.
    Run(Cmd::Emphasis1 + 2);
    EXPECT_EQ(Posted(), Messages{WM_BOARD_START});

    MoveCursorTo(0);
    Type("5");
    EXPECT_TRUE(Map().IsComplete());
    EXPECT_EQ(Posted(), (Messages{WM_BOARD_START, WM_BOARD_CLEAR}));
    EXPECT_FALSE(Enabled(Cmd::Undo)) << "a solved board cannot be undone";
    EXPECT_EQ(Board().GetEmphasis(), 0);
    EXPECT_EQ(Pixel(60, 25), 0x00C0C0u);
    EXPECT_TRUE(HasInk(0, theSettings.CompNumber));

    // Keys still reach the solved board; solving it again is a second completion.
    Type("0");
    EXPECT_FALSE(Map().IsComplete());
    EXPECT_EQ(Pixel(60, 25), theSettings.Frame) << "the grid follows the board out of completion";
    Type("5");
    // The erase gives the first start, the 5 gives the second start and the clear. Completion is
    // announced when the board reaches it again, not once per board.
    EXPECT_EQ(Posted(), (Messages{WM_BOARD_START, WM_BOARD_START, WM_BOARD_CLEAR}));
}

// --- Digit menu ---------------------------------------------------------------------------

struct MenuCase
{
    const char *Name;
    bool DisableIllegal;
    int Cell;
    std::vector<int> Enabled;
};

class SolvingMenuTest : public SolvingTest, public testing::WithParamInterface<MenuCase>
{};

TEST_P(SolvingMenuTest, DigitMenuEnablesWhatTheRulesAllow)
{
    const MenuCase &c = GetParam();
    if (c.DisableIllegal)
        theSettings.Flags |= DisableIllegal;
    OpenSolving(Mixed);
    const auto items = RightClick(Centre(c.Cell));
    EXPECT_EQ(ItemIds(items), digitsAnd(DigitItems, {0, Cmd::MenuErase}));
    EXPECT_EQ(EnabledIds(items), c.Enabled) << c.Name;
    EXPECT_EQ(Posted(), Messages{WM_BOARD_START}) << "opening the menu touches the board";
}

// Cell 0 holds a given, so nothing is enabled. Cell 1 holds the player's 3: erase is enabled, but
// with the flag set no digit is, not even those its row, column and box would allow. Cell 20 is
// empty and offers no erase. For cell 2 the rules take out 3, 4 and 5 and leave the six digits
// listed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolvingMenuTest,
    testing::Values(MenuCase{"given", false, 0, {}},
                    MenuCase{"given, illegal disabled", true, 0, {}},
                    MenuCase{"filled", false, 1, digitsAnd(DigitItems, {Cmd::MenuErase})},
                    MenuCase{"filled, illegal disabled", true, 1, {Cmd::MenuErase}},
                    MenuCase{"empty", false, 20, DigitItems},
                    // Cell 2 sees 5 and 3 in its row and 4 in its box.
                    MenuCase{"empty, illegal disabled", true, 2, digitItems({1, 2, 6, 7, 8, 9})}));

TEST_F(SolvingTest, ChoosingADigitFromTheMenuPlacesItInTheCellClickedAndHidesTheCursor)
{
    OpenSolving(Mixed);
    MoveCursorTo(40);
    // MenuDigit1 + 6 is the 7. The cursor stands on 40 and the click is on 20, so the place of the
    // digit shows which of the two the menu obeys.
    const auto items = RightClick(Centre(20), Cmd::MenuDigit1 + 6);
    EXPECT_FALSE(Board().IsCursorShown());
    EXPECT_EQ(Map().GetNumber(20), 7);
    EXPECT_EQ(Map().GetNumber(40), 0);
    EXPECT_EQ(Posted(), (Messages{WM_BOARD_START, WM_BOARD_START}));

    RightClick(Centre(20), Cmd::MenuErase);
    EXPECT_EQ(Map().GetNumber(20), 0);
}

// The digit menu shows "１" to "９" as full-width digits, drawn from a face of its own that holds
// them rather than from whatever face the desktop's menus fall back on for them.
TEST_F(SolvingTest, DigitMenuShowsTheFullWidthDigitsInAFaceThatHoldsThem)
{
    OpenSolving(Mixed);
    QStringList texts;
    bool faceHoldsThem = true;
    // The answer has to be in place before the click opens the menu. It reads the items while the
    // menu is up, and returning 0 picks none of them.
    Script().AnswerPopup([&](QMenu &menu) {
        // A raw font is one physical face without Qt's fallback to other fonts, so
        // supportsCharacter tells whether the menu's own face has the glyph.
        const QRawFont face = QRawFont::fromFont(menu.font());
        for (const QAction *action : menu.actions()) {
            if (action->isSeparator())
                continue;
            texts << action->text();
            for (const QChar c : action->text())
                faceHoldsThem = faceHoldsThem && face.supportsCharacter(c);
        }
        return 0;
    });
    // The click goes to the frame's native window, so the cell centre has to be mapped from the
    // board's coordinates to the frame's.
    QTest::mouseClick(Frame().windowHandle(), Qt::RightButton, Qt::NoModifier,
                      Board().mapTo(&Frame(), Centre(20)));
    EXPECT_EQ(texts, (QStringList{"１", "２", "３", "４", "５", "６", "７", "８", "９", "取消"}));
    EXPECT_TRUE(faceHoldsThem);
}

TEST_F(SolvingTest, OutsideTheGridOrOnASolvedBoardTheMenuHoldsTheFileAndBoardCommands)
{
    const std::vector<int> general = {
        Cmd::Open,          Cmd::Save,      Cmd::SaveAs,  0,
        Cmd::PreviousBoard, Cmd::NextBoard, Cmd::Restart, Cmd::BoardList};
    OpenSolving(Mixed);
    const auto outside = RightClick(QPoint(5, 150));
    EXPECT_EQ(ItemIds(outside), general);
    EXPECT_EQ(outside[0].Text, QStringLiteral("ﾌｧｲﾙを開く ..."));
    EXPECT_EQ(outside[7].Text, QStringLiteral("問題の一覧 ..."));
    EXPECT_EQ(Posted(), Messages{});

    OpenSolving(Solution);
    EXPECT_EQ(ItemIds(RightClick(Centre(40))), general);
    EXPECT_EQ(Posted(), Messages{});

    OpenSolving("");
    EXPECT_EQ(ItemIds(RightClick(Centre(40))), general);
}

// --- Ninth digit by double click ------------------------------------------------------------

TEST_F(SolvingTest, DoubleClickPlacesTheNinthDigitOfARow)
{
    // Row 4 lacks only its 5, in cell 40.
    const std::string cells = std::string(36, '.') + "4267.8913" + std::string(36, '.');
    OpenSolving(cells);
    Press(Qt::Key_Right);
    DoubleClick(Centre(40));
    EXPECT_EQ(Map().GetNumber(40), 5);
    EXPECT_FALSE(Board().IsCursorShown());
    // Two starts: one comes from the double click as such and one from placing the 5. The next
    // double click finds nothing to place and posts just the first.
    EXPECT_EQ(Posted(), (Messages{WM_BOARD_START, WM_BOARD_START}));
    EXPECT_TRUE(Enabled(Cmd::Undo));

    // Not for a cell whose units all have empty cells left.
    DoubleClick(Centre(41 + 9));
    // Cell 50 is in row 5, column 5 and the middle box. The row is empty, the column has only the
    // 8 of cell 41, and the box has 7, 5 and 8.
    EXPECT_EQ(Map().GetNumber(50), 0);
    EXPECT_EQ(Posted(), Messages{WM_BOARD_START});
}

TEST_F(SolvingTest, DoubleClickDoesNothingWhileAnyCellIsDeadOrWithTheFlagClear)
{
    const std::string row = std::string(36, '.') + "4267.8913";
    // A duplicate pair far from row 4.
    OpenSolving(row + std::string(27, '.') + "ee" + std::string(7, '.'));
    // The two e stand in cells 72 and 73, both the player's 5 in row 8. They share no unit with
    // cell 40, where a 5 would still fit, so the duplicate alone blocks the entry.
    DoubleClick(Centre(40));
    EXPECT_EQ(Map().GetNumber(40), 0);
    EXPECT_EQ(Posted(), Messages{});

    theSettings.Flags &= ~DblClickNinth;
    OpenSolving(row + std::string(36, '.'));
    Press(Qt::Key_Right);
    DoubleClick(Centre(40));
    EXPECT_EQ(Map().GetNumber(40), 0);
    EXPECT_FALSE(Board().IsCursorShown()) << "the double click only hides the cursor";
    EXPECT_EQ(Posted(), Messages{});
}

// --- Restart and Solve ----------------------------------------------------------------------

TEST_F(SolvingTest, RestartClearsTheAnswersAndTheHistoryButKeepsGivensAndMarks)
{
    OpenSolving("5c?......"
                ".d......." +
                std::string(63, '.'));
    MoveCursorTo(20);
    Type("9");
    // Restart must drop the answers that came with the board, in cells 1 and 10, as well as the 9
    // just typed in cell 20 and its undo step.
    Board().Restart();
    EXPECT_EQ(CellsOf(Map()), "5.?......" + std::string(72, '.'));
    EXPECT_FALSE(Enabled(Cmd::Undo));
    EXPECT_FALSE(HasInk(1, theSettings.Number));
}

// --- Hints -----------------------------------------------------------------------------------

// No single anywhere by the rules alone: the first hint removes candidates before it places.
const std::string PointingBoard =
    "000053920060001304030407081003740009000308000700015003856179432974030018321084090";

enum class StartOver
{
    Restart,
    AnotherBoardAtTheSameAddress,
};

class HintMemoryTest : public SolvingTest, public testing::WithParamInterface<StartOver>
{};

// What hints removed from a board without notes is remembered for that board only: a board
// started over, or another one that happens to live where the last one did, begins afresh.
TEST_P(HintMemoryTest, BoardThatStartsOverGetsTheFirstHintAgain)
{
    CSolvWnd *board = OpenSolving(PointingBoard);
    // The first call only shows the hint, with the candidates it would remove in Struck. The
    // second carries it out, and the third has to find a new one.
    const QString first = board->HintStep();
    const auto struck = Board().GetMarks().Struck;
    // Without struck candidates nothing would be remembered, and the rest of the test would not
    // check what it is for.
    ASSERT_NE(struck, decltype(struck){}) << first.toStdString();
    board->HintStep(); // carried out: remembered, as the board keeps no notes
    ASSERT_NE(board->HintStep(), first) << "the hint goes on from what it removed";

    if (GetParam() == StartOver::Restart) {
        board->Restart();
    } else {
        // Assigns into the existing board, so &Map() is the same address before and after. Memory
        // tied to the pointer alone would survive this exchange.
        Map() = *BoardOf(PointingBoard);
        board->SetMap(&Map());
    }
    EXPECT_EQ(board->HintStep(), first);
    EXPECT_EQ(Board().GetMarks().Struck, struck);
}

INSTANTIATE_TEST_SUITE_P(BothWays, HintMemoryTest,
                         testing::Values(StartOver::Restart,
                                         StartOver::AnotherBoardAtTheSameAddress),
                         [](const testing::TestParamInfo<StartOver> &info) {
                             return info.param == StartOver::Restart
                                        ? "Restart"
                                        : "AnotherBoardAtTheSameAddress";
                         });

TEST_F(SolvingTest, SolveCompletesTheBoardWithoutMessagesAndCannotBeUndone)
{
    OpenSolving(
        "530070000600195000098000060800060003400803001700020006060000280000419005000080079");
    Board().Solve();
    EXPECT_TRUE(Map().IsComplete());
    EXPECT_FALSE(Enabled(Cmd::Undo));
    // Solving by command fills the board without the start and clear messages that the player's
    // own finishing move posts.
    EXPECT_EQ(Posted(), Messages{});
    EXPECT_EQ(Pixel(60, 25), theSettings.CompFrame);
    EXPECT_TRUE(HasInk(1 + 0, theSettings.CompConstNum));
    EXPECT_TRUE(HasInk(2, theSettings.CompNumber));
}

TEST_F(SolvingTest, SolveThatMeetsAContradictionCanBeUndone)
{
    // Cells 7 and 8 both need the 8 of row 0: the 9 stands in both their columns.
    std::string cells = "1234567.." + std::string(72, '.');
    cells[52] = '9';
    cells[62] = '9';
    OpenSolving(cells);
    Board().Solve();
    EXPECT_FALSE(Map().IsComplete());
    ASSERT_TRUE(Enabled(Cmd::Undo));
    // One undo is enough to take back whatever Solve entered: the cells match the start and no
    // further step is left.
    Run(Cmd::Undo);
    EXPECT_EQ(CellsOf(Map()), cells);
    EXPECT_FALSE(Enabled(Cmd::Undo));
}

} // namespace

namespace {

// The menu key as the window system delivers it: a keyboard context menu for the focus widget,
// at the centre of the rectangle the widget gives for its text cursor.
void pressMenuKey(QWidget &widget)
{
    const QPoint pos = widget.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, pos, widget.mapToGlobal(pos));
    // Delivered synchronously, which lets the callers read what the popup script saw on the very
    // next line.
    QApplication::sendEvent(&widget, &event);
}

TEST_F(SolvingTest, MenuKeyOpensTheDigitMenuOfTheCursorCell)
{
    OpenSolving(Mixed);
    MoveCursorTo(1);
    std::vector<MenuItemState> seen;
    Script().AnswerPopup([&seen](QMenu &menu) {
        seen = MenuItems(menu);
        return 0;
    });
    pressMenuKey(Board());
    EXPECT_EQ(EnabledIds(seen), digitsAnd(DigitItems, {Cmd::MenuErase})) << "cell 1 holds a digit";
    EXPECT_FALSE(Board().IsCursorShown());
    EXPECT_EQ(Posted(), Messages{WM_BOARD_START});

    // With the cursor hidden: the general menu.
    Script().AnswerPopup([&seen](QMenu &menu) {
        seen = MenuItems(menu);
        return 0;
    });
    // Opening the first menu has hidden the cursor, so the same key now has no cell to act on.
    pressMenuKey(Board());
    EXPECT_EQ(ItemIds(seen).front(), Cmd::Open);
    EXPECT_EQ(Posted(), Messages{});
}

} // namespace
