#include "boardfixture.h"

#include "board/editwnd.h"
#include "resources/boardmessages.h"
#include "resources/commandids.h"
#include "settings/swapdlg.h"

#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using Messages = std::vector<int>;

// Row 0: a given 5, the player's 3, a "?" mark, then empty cells.
const std::string Mixed = "5c?......" + std::string(72, '.');

std::vector<int> digitItems(std::initializer_list<int> digits)
{
    std::vector<int> ids;
    for (const int d : digits)
        ids.push_back(Cmd::MenuDigit1 + d - 1);
    return ids;
}

std::vector<int> join(std::vector<int> ids, std::initializer_list<int> more)
{
    ids.insert(ids.end(), more);
    return ids;
}

const std::vector<int> AllDigitItems = digitItems({1, 2, 3, 4, 5, 6, 7, 8, 9});

class EditingTest : public BoardTest
{
protected:
    CEditWnd *OpenEditing(const std::string &cells) { return Open<CEditWnd>(cells); }
    CEditWnd &Editor() { return static_cast<CEditWnd &>(Board()); }
    Messages Posted() { return Frame().TakeMessages(); }

    // Runs a swap command; the script plays the user in the dialog.
    void Swap(int command, std::function<void(CSwapDlg &)> user, int button = IDOK)
    {
        Script().AnswerDialog([user = std::move(user), button](CDialog &dialog) {
            user(dynamic_cast<CSwapDlg &>(dialog));
            return button;
        });
        Run(command);
    }
};

void pick(CSwapDlg &dialog, int list, int index)
{
    dialog.Control<QComboBox>(list)->setCurrentIndex(index);
}

// --- Given mode and typing ----------------------------------------------------------------

TEST_F(EditingTest, NewWindowTypesGivensAndEitherModeCommandFlipsTheMode)
{
    OpenEditing(std::string(81, '.'));
    EXPECT_TRUE(Checked(Cmd::GivenDigits));
    EXPECT_FALSE(Checked(Cmd::NormalDigits));
    Type("55");
    EXPECT_EQ(Map().GetNumber(0), 5);
    EXPECT_TRUE(Map().IsConst(0));
    EXPECT_TRUE(HasInk(0, theSettings.ConstNumber));
    EXPECT_EQ(Posted(), Messages{WM_BOARD_CHANGE});

    Run(Cmd::GivenDigits);
    EXPECT_TRUE(Checked(Cmd::NormalDigits));
    EXPECT_FALSE(Checked(Cmd::GivenDigits));
    Type("6");
    EXPECT_EQ(Map().GetNumber(1), 6);
    EXPECT_FALSE(Map().IsConst(1));

    Run(Cmd::NormalDigits); // the command showing the mark switches back
    EXPECT_TRUE(Checked(Cmd::GivenDigits));
    Press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(Checked(Cmd::NormalDigits));
    EXPECT_EQ(Posted(), Messages{WM_BOARD_CHANGE}) << "mode changes post nothing";
}

TEST_F(EditingTest, WritingOverCellsFollowsTheModeExceptOnAQuestionMark)
{
    OpenEditing(Mixed);
    Run(Cmd::NormalDigits); // normal mode
    MoveCursorTo(0);
    Type("7"); // over a given: a normal digit now
    Type("8"); // over the player's 3
    Type("9"); // into the "?" mark: a given whatever the mode
    EXPECT_EQ(CellsOf(Map()).substr(0, 4), "gh9.");

    Run(Cmd::GivenDigits);
    MoveCursorTo(1);
    Type("4"); // given mode makes any digit a given
    EXPECT_EQ(CellsOf(Map()).substr(0, 4), "g49.");
}

TEST_F(EditingTest, ZeroAndSpaceClearDigitGivenFlagAndMark)
{
    OpenEditing(Mixed);
    MoveCursorTo(0);
    Type("0");
    Press(Qt::Key_Space);
    Type("0");
    EXPECT_EQ(CellsOf(Map()), std::string(81, '.'));
    EXPECT_EQ(Posted(), (Messages{WM_BOARD_CHANGE, WM_BOARD_CHANGE, WM_BOARD_CHANGE}));
    Run(Cmd::Undo);
    Run(Cmd::Undo);
    Run(Cmd::Undo);
    EXPECT_EQ(CellsOf(Map()), Mixed);
}

TEST_F(EditingTest, CursorAdvanceMovesOnAfterTypingAndBackBeforeErasing)
{
    OpenEditing(std::string(81, '.'));
    MoveCursorTo(80);
    Type("3");
    EXPECT_EQ(Map().GetNumber(80), 3);
    EXPECT_EQ(Board().GetCursor(), 0) << "from the last cell back to the first";

    Type("4");
    Press(Qt::Key_Left);
    Press(Qt::Key_Backspace); // cursor 0: erases cell 0 and stays
    EXPECT_EQ(Map().GetNumber(0), 0);
    EXPECT_EQ(Board().GetCursor(), 0);

    MoveCursorTo(9);
    Type("6"); // cell 9, cursor on to 10
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Map().GetNumber(9), 0);
    EXPECT_EQ(Board().GetCursor(), 9);
}

TEST_F(EditingTest, WithoutCursorAdvanceTheCursorStaysAndBackspaceErasesInPlace)
{
    theSettings.Flags &= ~CursorAdvance;
    OpenEditing(std::string(81, '.'));
    MoveCursorTo(10);
    Type("6");
    EXPECT_EQ(Board().GetCursor(), 10);
    EXPECT_EQ(Map().GetNumber(10), 6);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Map().GetNumber(10), 0);
    EXPECT_EQ(Board().GetCursor(), 10);
}

TEST_F(EditingTest, HiddenCursorIsOnlyShownByDigitBackspaceAndQuestionKeys)
{
    OpenEditing(Mixed);
    for (const auto &press : std::vector<std::function<void()>>{
             [this] { Type("4"); }, [this] { Press(Qt::Key_Backspace); }, [this] { Type("?"); }}) {
        Click(QPoint(2, 2)); // hides the cursor
        ASSERT_FALSE(Board().IsCursorShown());
        press();
        EXPECT_TRUE(Board().IsCursorShown());
    }
    EXPECT_EQ(CellsOf(Map()), Mixed);
    EXPECT_EQ(Posted(), Messages{});
}

// --- "?" marks ------------------------------------------------------------------------------

TEST_F(EditingTest, QuestionKeyMarksTheCursorCellEvenWithoutTheMenuItem)
{
    theSettings.Flags &= ~UseQuestion;
    OpenEditing(Mixed);
    MoveCursorTo(1);
    Type("?");
    EXPECT_EQ(CellsOf(Map()).substr(0, 3), "5??");
    EXPECT_EQ(Posted(), Messages{WM_BOARD_CHANGE});
    EXPECT_TRUE(HasInk(1, theSettings.ConstNumber));
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(CellsOf(Map()), Mixed);

    const auto items = RightClick(Centre(3));
    EXPECT_EQ(ItemIds(items), join(AllDigitItems, {0, Cmd::MenuErase})) << "no \"？\" item";
}

TEST_F(EditingTest, QuestionItemOfTheMenuMarksTheCellClicked)
{
    OpenEditing(Mixed);
    RightClick(Centre(4), Cmd::MenuQuestion);
    EXPECT_EQ(CellsOf(Map()).substr(0, 5), "5c?.?");
    EXPECT_EQ(Posted(), Messages{WM_BOARD_CHANGE});
    RightClick(Centre(4), Cmd::MenuDigit1 + 1); // the mark becomes a given 2
    EXPECT_EQ(CellsOf(Map()).substr(0, 5), "5c?.2");
}

// --- Digit menu -----------------------------------------------------------------------------

struct EditMenuCase
{
    const char *Name;
    bool UseQuestion;
    bool DisableIllegal;
    int Cell;
    std::vector<int> Items;
    std::vector<int> Enabled;
};

const std::vector<int> WithQuestion = join(AllDigitItems, {0, Cmd::MenuQuestion, Cmd::MenuErase});
const std::vector<int> WithoutQuestion = join(AllDigitItems, {0, Cmd::MenuErase});
const std::vector<int> AllWithQuestion = join(AllDigitItems, {Cmd::MenuQuestion, Cmd::MenuErase});
const std::vector<int> AllWithoutQuestion = join(AllDigitItems, {Cmd::MenuErase});
// Row 0 holds 5 and 3: what an empty cell of it may take.
const std::vector<int> Legal = digitItems({1, 2, 4, 6, 7, 8, 9});

class EditMenuTest : public EditingTest, public testing::WithParamInterface<EditMenuCase>
{};

TEST_P(EditMenuTest, DigitMenuEnablesWhatTheRulesAllow)
{
    const EditMenuCase &c = GetParam();
    theSettings.Flags = (c.UseQuestion ? UseQuestion : 0) | (c.DisableIllegal ? DisableIllegal : 0);
    OpenEditing(Mixed);
    const auto items = RightClick(Centre(c.Cell));
    EXPECT_EQ(ItemIds(items), c.Items) << c.Name;
    EXPECT_EQ(EnabledIds(items), c.Enabled) << c.Name;
    EXPECT_EQ(Posted(), Messages{}) << "no start message while editing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditMenuTest,
    testing::Values(
        EditMenuCase{"given, all allowed", true, false, 0, WithQuestion, AllWithQuestion},
        EditMenuCase{"given", true, true, 0, WithQuestion, {Cmd::MenuErase}},
        EditMenuCase{"player digit", true, true, 1, WithQuestion, {Cmd::MenuErase}},
        EditMenuCase{"mark", true, true, 2, WithQuestion, join(Legal, {Cmd::MenuErase})},
        EditMenuCase{"empty", true, true, 3, WithQuestion, join(Legal, {Cmd::MenuQuestion})},
        EditMenuCase{"empty, no marks", false, true, 3, WithoutQuestion, Legal},
        EditMenuCase{"empty, no marks, all allowed", false, false, 3, WithoutQuestion,
                     AllWithoutQuestion}));

TEST_F(EditingTest, GeneralMenuOutsideTheGridHoldsTheEditingCommands)
{
    OpenEditing(Mixed);
    const auto items = RightClick(QPoint(5, 150));
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(ItemIds(items),
              (std::vector<int>{Cmd::Undo, 0, Cmd::GivenDigits, 0, Cmd::EraseDigits, 0, 0,
                                Cmd::PreviousBoard, Cmd::NextBoard, Cmd::Restart, Cmd::BoardList}));
    EXPECT_EQ(items[5].Text, QStringLiteral("必然をうめる"));
    EXPECT_TRUE(items[5].Popup);
    EXPECT_TRUE(items[2].Checked) << "given mode";
    EXPECT_FALSE(items[0].Enabled) << "nothing to undo yet";
    EXPECT_TRUE(items[4].Enabled);

    // The complete board gets the digit menu too.
    OpenEditing(Solution);
    EXPECT_EQ(ItemIds(RightClick(Centre(40))), WithQuestion);
}

TEST_F(EditingTest, ChoosingTheGivenModeFromTheGeneralMenuFlipsIt)
{
    OpenEditing(Mixed);
    RightClick(QPoint(5, 150), Cmd::GivenDigits);
    EXPECT_TRUE(Checked(Cmd::NormalDigits));
    EXPECT_FALSE(RightClick(QPoint(5, 150))[2].Checked);
}

// --- Double-click erase ---------------------------------------------------------------------

TEST_F(EditingTest, DoubleClickErasesDigitsAndMarksOnlyWithTheFlag)
{
    theSettings.Flags |= DblClickErase;
    OpenEditing(Mixed);
    DoubleClick(Centre(3));
    EXPECT_EQ(Posted(), Messages{}) << "an empty cell without a mark";
    DoubleClick(Centre(0));
    DoubleClick(Centre(2));
    EXPECT_EQ(CellsOf(Map()).substr(0, 3), ".c.");
    EXPECT_EQ(Posted(), (Messages{WM_BOARD_CHANGE, WM_BOARD_CHANGE}));

    theSettings.Flags &= ~DblClickErase;
    ApplySettings();
    Press(Qt::Key_Right);
    DoubleClick(Centre(1));
    EXPECT_EQ(Map().GetNumber(1), 3);
    EXPECT_FALSE(Board().IsCursorShown());
}

// --- Whole-board commands -------------------------------------------------------------------

TEST_F(EditingTest, EraseDigitsKeepsGivensAndMarksAndIsOneUndoStep)
{
    const std::string cells = "5c?d....." + std::string(63, '.') + "e.......9";
    OpenEditing(cells);
    Run(Cmd::EraseDigits);
    EXPECT_EQ(CellsOf(Map()), "5.?......" + std::string(63, '.') + "........9");
    EXPECT_EQ(Posted(), Messages{WM_BOARD_CHANGE});
    Run(Cmd::Undo);
    EXPECT_EQ(CellsOf(Map()), cells);
    EXPECT_EQ(Posted(), Messages{WM_BOARD_CHANGE}) << "taking an edit back is a change too";
    EXPECT_FALSE(Enabled(Cmd::Undo));
}

TEST_F(EditingTest, TurnsAndMirrorsMoveDigitsWithTheirFlagsAndUndoRestoresBoth)
{
    const std::string cells = "5c?" + std::string(78, '.');
    struct Case
    {
        int Command;
        int cell5, cell3, CellMark;
    };
    for (const Case c : {Case{Cmd::Rotate, 8, 17, 26}, Case{Cmd::MirrorLeftRight, 8, 7, 6},
                         Case{Cmd::MirrorTopBottom, 72, 73, 74}}) {
        SCOPED_TRACE(c.Command);
        OpenEditing(cells);
        Run(c.Command);
        EXPECT_EQ(Map().GetNumber(c.cell5), 5);
        EXPECT_TRUE(Map().IsConst(c.cell5));
        EXPECT_EQ(Map().GetNumber(c.cell3), 3);
        EXPECT_FALSE(Map().IsConst(c.cell3));
        EXPECT_TRUE(Map().IsConst(c.CellMark));
        EXPECT_TRUE(HasInk(c.cell5, theSettings.ConstNumber));
        EXPECT_EQ(Posted(), Messages{WM_BOARD_CHANGE});
        Press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(CellsOf(Map()), cells);
    }
}

TEST_F(EditingTest, SwapDialogOpensForTheCommandsKindAndTheSwapIsUndoable)
{
    const std::string cells = "12.......4" + std::string(71, '.');
    OpenEditing(cells);
    Swap(Cmd::SwapRows, [](CSwapDlg &dialog) {
        EXPECT_EQ(dialog.m_nKind, 1);
        EXPECT_TRUE(dialog.Control<QRadioButton>(Idc::SwapRowsRadio)->isChecked());
        EXPECT_TRUE(dialog.Control<QComboBox>(Idc::RowA)->isEnabled());
        EXPECT_FALSE(dialog.Control<QComboBox>(Idc::DigitA)->isEnabled());
        pick(dialog, Idc::RowA, 0);
        pick(dialog, Idc::RowB, 2);
    });
    EXPECT_EQ(CellsOf(Map()), std::string(9, '.') +
                                  "4........"
                                  "12......." +
                                  std::string(54, '.'));
    EXPECT_EQ(Posted(), Messages{WM_BOARD_CHANGE});
    Run(Cmd::Undo);
    EXPECT_EQ(CellsOf(Map()), cells);

    // Switching to digits inside the dialog swaps digits.
    Swap(Cmd::SwapColumns, [](CSwapDlg &dialog) {
        dialog.Control<QRadioButton>(Idc::SwapDigitsRadio)->click();
        pick(dialog, Idc::DigitA, 0);
        pick(dialog, Idc::DigitB, 3);
    });
    EXPECT_EQ(CellsOf(Map()), "42.......1" + std::string(71, '.'));
    Run(Cmd::Undo);
    Swap(Cmd::SwapColumns, [](CSwapDlg &dialog) {
        pick(dialog, Idc::ColumnA, 0);
        pick(dialog, Idc::ColumnB, 1);
    });
    EXPECT_EQ(CellsOf(Map()).substr(0, 11), "21......."
                                            ".4");
}

TEST_F(EditingTest, SwapWithItselfOrCancelledChangesAndRecordsNothing)
{
    OpenEditing(Mixed);
    Swap(Cmd::SwapDigits, [](CSwapDlg &dialog) {
        pick(dialog, Idc::DigitA, 3);
        pick(dialog, Idc::DigitB, 3);
    });
    Swap(Cmd::SwapRows, [](CSwapDlg &dialog) {
        pick(dialog, Idc::RowA, 2);
        pick(dialog, Idc::RowB, 2);
    });
    Swap(
        Cmd::SwapRows, [](CSwapDlg &) {}, IDCANCEL);
    EXPECT_EQ(CellsOf(Map()), Mixed);
    EXPECT_EQ(Posted(), Messages{});
    EXPECT_FALSE(Enabled(Cmd::Undo));
}

TEST_F(EditingTest, ForcedFillsAreDisabledOnADeadOrCompleteBoard)
{
    const std::vector<int> fills = {Cmd::BoxForced, Cmd::RowColumnForced, Cmd::CellForced,
                                    Cmd::AllForced};
    OpenEditing("55" + std::string(79, '.'));
    for (const int id : fills)
        EXPECT_FALSE(Enabled(id)) << id;
    OpenEditing(Solution);
    for (const int id : fills)
        EXPECT_FALSE(Enabled(id)) << id;
    OpenEditing(Mixed);
    for (const int id : fills)
        EXPECT_TRUE(Enabled(id)) << id;
    OpenEditing("");
    for (const int id : fills)
        EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(EditingTest, AllForcedFillsInTheSolutionAndOneUndoTakesItBack)
{
    const std::string puzzle =
        "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
    std::string cells = puzzle;
    for (char &c : cells) {
        if (c == '0')
            c = '.';
    }
    theSettings.CompFrame = 0x00C0C0;
    OpenEditing(cells);
    Run(Cmd::AllForced);
    EXPECT_TRUE(Map().IsComplete());
    EXPECT_EQ(Pixel(60, 25), 0x00C0C0u);
    EXPECT_EQ(Posted(), Messages{WM_BOARD_CHANGE});
    Run(Cmd::Undo);
    EXPECT_EQ(CellsOf(Map()), cells);
    EXPECT_EQ(Pixel(60, 25), theSettings.Frame);
}

TEST_F(EditingTest, SolveInTheEditorStaysUndoable)
{
    std::string cells =
        "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
    for (char &c : cells) {
        if (c == '0')
            c = '.';
    }
    OpenEditing(cells);
    Board().Solve();
    EXPECT_TRUE(Map().IsComplete());
    EXPECT_TRUE(Enabled(Cmd::Undo));
    EXPECT_EQ(Posted(), Messages{WM_BOARD_CHANGE});
    Run(Cmd::Undo);
    EXPECT_EQ(CellsOf(Map()), cells);
}

TEST_F(EditingTest, UndoAllAsksOnceAndRestoresTheBoardAsReceived)
{
    OpenEditing(Mixed);
    Run(Cmd::Restart);
    EXPECT_TRUE(Script().MessageBoxes().empty()) << "nothing to undo: no question";

    MoveCursorTo(40);
    Type("7");
    Run(Cmd::Rotate);
    Run(Cmd::EraseDigits);
    const std::string edited = CellsOf(Map());

    Script().AnswerMessageBox(IDNO);
    Run(Cmd::Restart);
    EXPECT_EQ(CellsOf(Map()), edited);
    ASSERT_EQ(Script().MessageBoxes().size(), 1u);
    const CMessageBoxRequest &asked = Script().MessageBoxes()[0];
    EXPECT_EQ(asked.Text, QStringLiteral("すべての編集作業を取り消しますか？"));
    EXPECT_EQ(asked.Caption, QStringLiteral("ケルロ"));
    EXPECT_EQ(asked.Icon, MsgIcon::Question);
    EXPECT_EQ(asked.Buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked.Parent, &Board());

    Script().AnswerMessageBox(IDYES);
    Run(Cmd::Restart);
    EXPECT_EQ(Script().MessageBoxes().size(), 2u);
    EXPECT_EQ(CellsOf(Map()), Mixed);
    EXPECT_FALSE(Enabled(Cmd::Undo));
    Posted();
}

TEST_F(EditingTest, WithoutABoardEveryEditingCommandIsDisabled)
{
    OpenEditing("");
    for (const int id : {Cmd::NormalDigits, Cmd::GivenDigits, Cmd::EraseDigits, Cmd::Rotate,
                         Cmd::MirrorLeftRight, Cmd::MirrorTopBottom, Cmd::SwapDigits, Cmd::SwapRows,
                         Cmd::SwapColumns, Cmd::Restart, Cmd::Undo})
        EXPECT_FALSE(Enabled(id)) << id;
    Type("5");
    Type("5");
    EXPECT_TRUE(Board().IsCursorShown());
    EXPECT_EQ(Posted(), Messages{});
}

} // namespace
