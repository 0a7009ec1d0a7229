#include "model/boardline.h"
#include "tests/model/boardtestutil.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The first row of SolvedGrid given, the rest empty: the board line and its nine-row forms.
const std::string FirstRowLine = "534678912" + std::string(72, '.');

std::string givensText(const BoardGivens &givens)
{
    std::string text;
    for (const std::int8_t digit : givens)
        text += digit == 0 ? '.' : static_cast<char>('0' + digit);
    return text;
}

std::string parsedText(std::string_view text)
{
    const std::optional<BoardGivens> givens = ParseBoardText(text);
    return givens ? givensText(*givens) : std::string("(none)");
}

TEST(BoardLineTest, FormatWritesGivensOnlyWithDotsForEveryOtherCell)
{
    CKelroMap board = boardFromText(FirstRowLine);
    board.SetNumber(cellAt(1, 0), 6); // the player's digit
    board.SetConst(cellAt(2, 0), 1);  // a "?" mark
    EXPECT_EQ(FormatBoardLine(board), FirstRowLine);
    EXPECT_EQ(FormatBoardLine(CKelroMap()), std::string(81, '.'));
}

TEST(BoardLineTest, SetGivensReplacesTheWholeBoardWithOneRecalculation)
{
    CKelroMap board = boardFromText(SolvedGrid, false);
    board.SetConst(cellAt(8, 8), 1);
    board.SetNumber(cellAt(8, 7), 0);
    board.ToggleNote(cellAt(8, 7), 4);
    BoardGivens givens{};
    givens[0] = 5;
    givens[1] = 5; // a duplicate is taken as it stands
    board.SetGivens(givens);
    EXPECT_EQ(digitsOf(board), "55" + std::string(79, '0'));
    EXPECT_EQ(constsOf(board), "11" + std::string(79, '0'));
    EXPECT_EQ(board.GetEmptyCount(), 79);
    EXPECT_TRUE(board.IsDeadEnd());
    EXPECT_FALSE(board.HasNotes());
}

struct LineCase
{
    const char *Name;
    std::string Line;
    bool Board;
    std::string Comment = {};
};

class ParseBoardLineTest : public testing::TestWithParam<LineCase>
{};

TEST_P(ParseBoardLineTest, TakesEightyOneCellsAndAnOptionalComment)
{
    const LineCase &c = GetParam();
    const std::optional<BoardLine> parsed = ParseBoardLine(c.Line);
    ASSERT_EQ(parsed.has_value(), c.Board);
    if (!parsed)
        return;
    EXPECT_EQ(givensText(parsed->Givens), FirstRowLine);
    EXPECT_EQ(parsed->Comment, c.Comment);
}

const std::string Zeros = "534678912" + std::string(72, '0');

INSTANTIATE_TEST_SUITE_P(
    Lines, ParseBoardLineTest,
    testing::Values(LineCase{"Dots", FirstRowLine, true}, LineCase{"Zeros", Zeros, true},
                    LineCase{"BlanksAround", "  " + FirstRowLine + " \t", true},
                    LineCase{"CommentAfterBlank", FirstRowLine + "  第1問 ", true, "第1問"},
                    LineCase{"CommentAfterTab", FirstRowLine + "\t#12 SE 9.1", true, "#12 SE 9.1"},
                    LineCase{"CommentRightAfter", FirstRowLine + ";hard", true, ";hard"},
                    LineCase{"EightyCells", FirstRowLine.substr(1), false},
                    LineCase{"EightyTwoCells", FirstRowLine + "0", false},
                    LineCase{"LetterAmongCells", "x" + FirstRowLine.substr(1), false},
                    LineCase{"Empty", "", false}),
    [](const testing::TestParamInfo<LineCase> &info) { return std::string(info.param.Name); });

std::string rows(std::string_view cells, std::string_view eol)
{
    std::string text;
    for (int row = 0; row < 9; ++row)
        text += std::string(cells.substr(row * 9, 9)) + std::string(eol);
    return text;
}

TEST(ParseBoardTextTest, TakesOneLineOrNineRowsOfNine)
{
    EXPECT_EQ(parsedText(FirstRowLine), FirstRowLine);
    EXPECT_EQ(parsedText("\n  " + FirstRowLine + " comment\r\n\n"), FirstRowLine);
    EXPECT_EQ(parsedText(rows(FirstRowLine, "\n")), FirstRowLine);
    EXPECT_EQ(parsedText(rows(Zeros, "\r\n")), FirstRowLine);
    EXPECT_EQ(parsedText(rows(FirstRowLine, "\r")), FirstRowLine);
}

TEST(ParseBoardTextTest, TakesRowsSpacedOutWithBarsAndRuledLines)
{
    const std::string grid = "5 3 4 | 6 7 8 | 9 1 2\n"
                             ". . . | . . . | . . .\n"
                             ". . . | . . . | . . .\n"
                             "------+-------+------\n"
                             ". . . | . . . | . . .\n"
                             ". . . | . . . | . . .\n"
                             ". . . | . . . | . . .\n"
                             "------+-------+------\n"
                             ". . . | . . . | . . .\n"
                             ". . . | . . . | . . .\n"
                             ". . . | . . . | . . .\n";
    EXPECT_EQ(parsedText(grid), FirstRowLine);
}

TEST(ParseBoardTextTest, AnythingElseIsNoBoard)
{
    const std::string nineRows = rows(FirstRowLine, "\n");
    for (const std::string &text : {
             std::string(), std::string(" \n\t\n"), std::string("534678912"),
             std::string("hello, world"),
             FirstRowLine + "\n" + FirstRowLine,  // two boards
             nineRows.substr(10),                 // eight rows
             nineRows + "123456789\n",            // ten rows
             "5346789120" + nineRows.substr(9),   // a row of ten
             "53467891\n" + nineRows.substr(10),  // a row of eight
             "53467891x\n" + nineRows.substr(10), // a letter in a row
         }) {
        EXPECT_EQ(parsedText(text), "(none)") << text;
    }
}

} // namespace
