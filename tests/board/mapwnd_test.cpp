#include "boardfixture.h"

#include "board/solvwnd.h"
#include "resources/commandids.h"
#include "toolkit/fonts.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

const std::string Empty(81, '.');

constexpr COLORREF Ink = 0x123456;
constexpr COLORREF White = 0xFFFFFF;

// --- Layout -------------------------------------------------------------------------------

struct LayoutCase
{
    int Width;
    int Height;
    int CellSize;
    int OriginX;
    int OriginY;
    int CharacterHeight;
};

class LayoutTest : public BoardTest, public testing::WithParamInterface<LayoutCase>
{};

TEST_P(LayoutTest, CellSizeOriginAndCharacterHeightFollowTheWindowSize)
{
    const LayoutCase &c = GetParam();
    Open<CMapWnd>(Empty, QSize(c.Width, c.Height));
    EXPECT_EQ(Board().GetCellSize(), c.CellSize);
    EXPECT_EQ(Board().GetOrigin(), QPoint(c.OriginX, c.OriginY));
    // The character cell (ascent plus descent) is the height asked for, give or take the
    // rounding of the face's sizes.
    const QFontMetrics metrics(Board().GetFont());
    EXPECT_LE(metrics.height(), c.CharacterHeight);
    EXPECT_GE(metrics.height(), c.CharacterHeight - 2);
    EXPECT_TRUE(Board().GetFont().bold());
    for (const QChar ch : QStringLiteral("123456789?"))
        EXPECT_EQ(metrics.horizontalAdvance(ch), metrics.horizontalAdvance(u'1')) << "one pitch";
    EXPECT_EQ(QFontInfo(Board().GetFont()).family(),
              ResolveFontFace(QStringLiteral("ＭＳ ゴシック")));
}

INSTANTIATE_TEST_SUITE_P(Examples, LayoutTest,
                         testing::Values(LayoutCase{400, 300, 31, 60, 10, 23},
                                         LayoutCase{100, 100, 8, 14, 14, 6},
                                         LayoutCase{50, 50, 8, 0, 0, 6},
                                         LayoutCase{300, 400, 31, 10, 60, 23}));

TEST_F(BoardTest, GridLinesAreOneAndThreePixelsWideWhereTheBoxesMeet)
{
    theSettings.Frame = Ink;
    Open<CMapWnd>(Empty);
    const QImage shot = Shot();
    const auto at = [&](int x, int y) { return fromQColor(shot.pixelColor(x, y)); };
    const int y = 10 + 15; // the middle of row 0
    const int x = 60 + 15; // the middle of column 0
    for (int k = 0; k <= 9; ++k) {
        const int line = 60 + 31 * k;
        const int across = 10 + 31 * k;
        SCOPED_TRACE(k);
        if (k % 3 == 0) {
            EXPECT_EQ(at(line - 2, y), White);
            EXPECT_EQ(at(line - 1, y), Ink);
            EXPECT_EQ(at(line, y), Ink);
            EXPECT_EQ(at(line + 1, y), Ink);
            EXPECT_EQ(at(line + 2, y), White);
            EXPECT_EQ(at(x, across - 2), White);
            EXPECT_EQ(at(x, across - 1), Ink);
            EXPECT_EQ(at(x, across + 1), Ink);
            EXPECT_EQ(at(x, across + 2), White);
        } else {
            EXPECT_EQ(at(line - 1, y), White);
            EXPECT_EQ(at(line, y), Ink);
            EXPECT_EQ(at(line + 1, y), White);
            EXPECT_EQ(at(x, across - 1), White);
            EXPECT_EQ(at(x, across), Ink);
            EXPECT_EQ(at(x, across + 1), White);
        }
    }
    // The thick border closes at the corners; beyond it is background.
    EXPECT_EQ(at(59, 9), Ink);
    EXPECT_EQ(at(340, 290), Ink);
    EXPECT_EQ(at(58, 9), White);
    EXPECT_EQ(at(341, 291), White);
}

TEST_F(BoardTest, WithoutABoardOnlyTheBackgroundShows)
{
    theSettings.BackGround = 0x405060;
    Open<CMapWnd>("");
    const QImage shot = Shot();
    for (const QPoint p :
         {QPoint(0, 0), QPoint(60, 25), QPoint(61, 10), QPoint(200, 150), QPoint(399, 299)})
        EXPECT_EQ(fromQColor(shot.pixelColor(p)), 0x405060u) << p.x() << "," << p.y();
    EXPECT_FALSE(Enabled(Cmd::Emphasis1 + 4));
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    EXPECT_TRUE(Board().IsCursorShown());
    EXPECT_EQ(Board().GetCursor(), 1) << "the cursor moves invisibly";
}

TEST_F(BoardTest, GridIsRedrawnAtEveryWindowSize)
{
    theSettings.Frame = Ink;
    Open<CMapWnd>(Empty);
    Board().resize(100, 100);
    EXPECT_EQ(Board().GetCellSize(), 8);
    EXPECT_EQ(Board().GetOrigin(), QPoint(14, 14));
    EXPECT_EQ(Shot().size(), QSize(100, 100));
    EXPECT_EQ(Pixel(14, 20), Ink);
    EXPECT_EQ(Pixel(22, 20), Ink);
    EXPECT_EQ(Pixel(21, 20), White);
    EXPECT_EQ(Pixel(91, 20), White) << "the old grid is gone";
}

// --- Cell colours -------------------------------------------------------------------------

struct ColourCase
{
    const char *Name;
    std::string Cells;
    std::uint32_t Flags;
    int Cell;
    bool CursorOnCell;
    int Emphasis;
    COLORREF CSettings::*Expected;
};

// Row 0 holds two 5s (cells 0 and 1); cell 20 is empty with no digit left for it.
const std::string Duplicates = "ee......."
                               "........."
                               "12.345678"
                               "........."
                               "........."
                               "..9......" +
                               std::string(27, '.');
const std::string DeadEnd = ".12345678"
                            "9........" +
                            std::string(63, '.');

class CellColourTest : public BoardTest, public testing::WithParamInterface<ColourCase>
{};

TEST_P(CellColourTest, InteriorTakesTheColourOfTheFirstRuleThatMatches)
{
    const ColourCase &c = GetParam();
    theSettings.Flags = c.Flags;
    theSettings.BackGround = 0xF0F0F0;
    Open<CSolvWnd>(c.Cells);
    if (c.CursorOnCell)
        MoveCursorTo(c.Cell);
    if (c.Emphasis)
        Run(Cmd::Emphasis1 + c.Emphasis - 1);
    EXPECT_EQ(Background(c.Cell), theSettings.*c.Expected) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CellColourTest,
    testing::Values(
        ColourCase{"duplicate shown", Duplicates, ShowDuplicate, 1, false, 0,
                   &CSettings::DuplicateNum},
        ColourCase{"duplicate not shown", Duplicates, ShowDeadEnd, 1, false, 0,
                   &CSettings::BackGround},
        ColourCase{"dead end shown", Duplicates, ShowDeadEnd, 20, false, 0,
                   &CSettings::DuplicateNum},
        ColourCase{"dead end alone", DeadEnd, ShowDeadEnd, 0, false, 0, &CSettings::DuplicateNum},
        ColourCase{"dead end not shown", DeadEnd, ShowDuplicate, 0, false, 0,
                   &CSettings::BackGround},
        ColourCase{"cursor over duplicate", Duplicates, ShowDuplicate, 0, true, 0,
                   &CSettings::CursorPos},
        ColourCase{"cursor over dead end", DeadEnd, ShowDeadEnd, 0, true, 0, &CSettings::CursorPos},
        ColourCase{"emphasised digit", DeadEnd, 0, 5, false, 5, &CSettings::EmphasizedNum},
        ColourCase{"duplicate before emphasis", Duplicates, ShowDuplicate, 0, false, 5,
                   &CSettings::DuplicateNum},
        ColourCase{"other digit not emphasised", DeadEnd, 0, 4, false, 5, &CSettings::BackGround},
        ColourCase{"empty cell never emphasised", Duplicates, 0, 2, false, 5,
                   &CSettings::BackGround}),
    [](const testing::TestParamInfo<ColourCase> &info) {
        std::string name = info.param.Name;
        for (char &ch : name) {
            if (ch == ' ')
                ch = '_';
        }
        return name;
    });

TEST_F(BoardTest, DigitsAreDrawnInTheColoursOfGivensAndEntriesUntilTheBoardIsComplete)
{
    theSettings.Number = 0x202020;
    theSettings.ConstNumber = 0x00A000;
    theSettings.Frame = 0x101010;
    theSettings.CompFrame = 0x00C0C0;
    theSettings.CompNumber = 0x0000E0;
    theSettings.CompConstNum = 0xE00000;
    // Cell 0 is the player's 5, cell 1 a given 3; cell 80 (a given 9 in the solution) is left
    // to the player.
    std::string cells = SolutionWithPlayerCells({0}, false);
    cells[80] = '.';
    auto *board = Open<CSolvWnd>(cells);
    EXPECT_TRUE(HasInk(0, 0x202020));
    EXPECT_TRUE(HasInk(1, 0x00A000));
    EXPECT_EQ(Pixel(60, 25), 0x101010u);

    MoveCursorTo(80);
    Type("9");
    ASSERT_TRUE(board->GetMap()->IsComplete());
    EXPECT_TRUE(HasInk(0, 0x0000E0));
    EXPECT_FALSE(HasInk(0, 0x202020));
    EXPECT_TRUE(HasInk(1, 0xE00000));
    EXPECT_TRUE(HasInk(80, 0x0000E0));
    EXPECT_EQ(Pixel(60, 25), 0x00C0C0u) << "the grid in the completion colour";
    EXPECT_EQ(Pixel(91, 25), 0x00C0C0u);
}

TEST_F(BoardTest, QuestionMarkIsDrawnInTheGivenColour)
{
    theSettings.ConstNumber = 0x00A000;
    theSettings.Number = 0x202020;
    Open<CMapWnd>("?" + std::string(80, '.'));
    EXPECT_TRUE(HasInk(0, 0x00A000));
    EXPECT_FALSE(HasInk(0, 0x202020));
    EXPECT_FALSE(HasInk(1, 0x00A000));
}

TEST_F(BoardTest, RefreshTakesNewColoursAndFlags)
{
    Open<CSolvWnd>(Duplicates);
    EXPECT_EQ(Background(0), theSettings.DuplicateNum);
    theSettings.Flags &= ~ShowDuplicate;
    theSettings.Frame = Ink;
    Board().SetOptions(BoardOptionsOf(theSettings));
    Board().Refresh();
    EXPECT_EQ(Background(0), theSettings.BackGround);
    EXPECT_EQ(Pixel(60, 25), Ink);
}

TEST_F(BoardTest, ALegalMoveThatLeavesAPeerWithoutDigitsRecoloursThatPeer)
{
    // Cells 0 and 1 can only take 7; a 7 in cell 1 leaves nothing for cell 0.
    theSettings.Flags = ShowDeadEnd;
    Open<CSolvWnd>("..1234568"
                   "9........" +
                   std::string(63, '.'));
    EXPECT_EQ(Background(0), theSettings.BackGround);
    MoveCursorTo(1);
    Type("7");
    EXPECT_EQ(Map().GetNumber(1), 7);
    EXPECT_EQ(Background(0), theSettings.DuplicateNum);
}

// --- Keyboard cursor and clicks ----------------------------------------------------------

struct CursorCase
{
    int From;
    Qt::Key Key;
    int To;
};

class CursorTest : public BoardTest, public testing::WithParamInterface<CursorCase>
{};

TEST_P(CursorTest, ArrowKeysMoveAndWrapAsTheRulesSay)
{
    const CursorCase &c = GetParam();
    theSettings.CursorPos = 0x00FFFF;
    Open<CSolvWnd>(Empty);
    MoveCursorTo(c.From);
    Press(c.Key);
    EXPECT_EQ(Board().GetCursor(), c.To);
    EXPECT_EQ(Background(c.To), 0x00FFFFu);
    if (c.From != c.To) {
        EXPECT_EQ(Background(c.From), theSettings.BackGround);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, CursorTest,
    testing::Values(CursorCase{0, Qt::Key_Left, 80}, CursorCase{80, Qt::Key_Right, 0},
                    CursorCase{9, Qt::Key_Left, 8}, CursorCase{8, Qt::Key_Right, 9},
                    CursorCase{4, Qt::Key_Up, 4}, CursorCase{76, Qt::Key_Down, 76},
                    CursorCase{40, Qt::Key_Up, 31}, CursorCase{40, Qt::Key_Down, 49}));

TEST_F(BoardTest, FirstArrowKeyAfterHidingOnlyShowsTheCursor)
{
    Open<CSolvWnd>(Empty);
    EXPECT_FALSE(Board().IsCursorShown());
    Press(Qt::Key_Down);
    EXPECT_TRUE(Board().IsCursorShown());
    EXPECT_EQ(Board().GetCursor(), 0);
    EXPECT_EQ(Background(0), theSettings.CursorPos);
    Press(Qt::Key_Down);
    EXPECT_EQ(Board().GetCursor(), 9);

    Click(QPoint(5, 5)); // outside the grid
    EXPECT_FALSE(Board().IsCursorShown());
    EXPECT_EQ(Background(9), theSettings.BackGround);
    Press(Qt::Key_Down);
    EXPECT_EQ(Board().GetCursor(), 9) << "shown again where it was";
}

TEST_F(BoardTest, ClickMovesAShownCursorAndNeverShowsAHiddenOne)
{
    Open<CSolvWnd>(Empty);
    Click(Centre(40));
    EXPECT_FALSE(Board().IsCursorShown());
    EXPECT_EQ(Board().GetCursor(), 0);

    Press(Qt::Key_Right);
    Click(Centre(40));
    EXPECT_TRUE(Board().IsCursorShown());
    EXPECT_EQ(Board().GetCursor(), 40);
    EXPECT_EQ(Background(40), theSettings.CursorPos);
    EXPECT_EQ(Background(0), theSettings.BackGround);

    // A grid line belongs to the cell right of or below it.
    Click(QPoint(60 + 3 * 31, 10 + 31));
    EXPECT_EQ(Board().GetCursor(), 12);
    // Just right of the grid is outside.
    Click(QPoint(60 + 9 * 31, 20));
    EXPECT_FALSE(Board().IsCursorShown());
}

TEST_F(BoardTest, HitTestNamesTheCellUnderAPoint)
{
    Open<CMapWnd>(Empty);
    EXPECT_EQ(Board().HitTest(QPoint(60, 10)), 0);
    EXPECT_EQ(Board().HitTest(QPoint(59, 10)), -1);
    EXPECT_EQ(Board().HitTest(QPoint(60 + 9 * 31 - 1, 10 + 9 * 31 - 1)), 80);
    EXPECT_EQ(Board().HitTest(QPoint(60 + 9 * 31, 20)), -1);
    EXPECT_EQ(Board().HitTest(QPoint(70, 10 + 9 * 31)), -1);
    EXPECT_EQ(Board().HitTest(QPoint(60 + 31, 10 + 2 * 31)), 19);
}

// --- Emphasis -----------------------------------------------------------------------------

TEST_F(BoardTest, ChoosingTheEmphasisedDigitAgainSwitchesEmphasisOff)
{
    Open<CSolvWnd>(DeadEnd);
    EXPECT_TRUE(Enabled(Cmd::Emphasis1 + 2));
    EXPECT_FALSE(Checked(Cmd::Emphasis1 + 2));
    Run(Cmd::Emphasis1 + 2);
    EXPECT_TRUE(Checked(Cmd::Emphasis1 + 2));
    EXPECT_FALSE(Checked(Cmd::Emphasis1 + 3));
    EXPECT_EQ(Background(3), theSettings.EmphasizedNum);
    Run(Cmd::Emphasis1 + 3);
    EXPECT_EQ(Board().GetEmphasis(), 4);
    EXPECT_EQ(Background(3), theSettings.BackGround);
    EXPECT_EQ(Background(4), theSettings.EmphasizedNum);
    Run(Cmd::Emphasis1 + 3);
    EXPECT_EQ(Board().GetEmphasis(), 0);
    EXPECT_EQ(Background(4), theSettings.BackGround);
}

TEST_F(BoardTest, EmphasisOfADigitPlacedNineTimesIsDisabledAndRemovedWithNoEmphasisDone)
{
    for (const bool noEmphasisDone : {true, false}) {
        SCOPED_TRACE(noEmphasisDone);
        theSettings.Flags = noEmphasisDone ? NoEmphasisDone : 0;
        // The 5 of cell 0 and the 3 of cell 1 are missing.
        Open<CSolvWnd>(SolutionWithPlayerCells({0, 1}, true));
        Run(Cmd::Emphasis1 + 4);
        MoveCursorTo(0);
        Type("5");
        EXPECT_EQ(Enabled(Cmd::Emphasis1 + 4), !noEmphasisDone);
        EXPECT_EQ(Board().GetEmphasis(), noEmphasisDone ? 0 : 5);
        EXPECT_EQ(Background(14),
                  noEmphasisDone ? theSettings.BackGround : theSettings.EmphasizedNum);
        EXPECT_TRUE(Enabled(Cmd::Emphasis1 + 2)) << "3 stands only eight times";
    }
}

TEST_F(BoardTest, SetMapClearsEmphasisAndHistoryButKeepsTheCursor)
{
    auto *board = Open<CSolvWnd>(Empty);
    MoveCursorTo(30);
    Type("4");
    Run(Cmd::Emphasis1 + 3);
    EXPECT_TRUE(Enabled(Cmd::Undo));
    const auto other = BoardOf(DeadEnd);
    board->SetMap(other.get());
    EXPECT_FALSE(Enabled(Cmd::Undo));
    EXPECT_EQ(board->GetEmphasis(), 0);
    EXPECT_EQ(board->GetCursor(), 30);
    EXPECT_EQ(Background(4), theSettings.BackGround);
    board->SetMap(nullptr);
}

} // namespace
