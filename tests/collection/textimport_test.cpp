#include "collection/passworddigest.h"
#include "model/textline.h"
#include "tests/collection/collectiontestutil.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

// A puzzle of SolvedGrid with every third cell empty.
std::string puzzleDigits()
{
    std::string digits(SolvedGrid);
    for (std::size_t cell = 0; cell < digits.size(); cell += 3) {
        digits[cell] = '0';
    }
    return digits;
}

std::string givensFor(std::string_view digits)
{
    std::string givens;
    for (const char digit : digits) {
        givens += digit == '0' ? '0' : '1';
    }
    return givens;
}

// Nine row lines, each row laid out by format: "plain" digits together, "boxes" with blanks
// and bars between the boxes.
std::string rowLines(std::string_view digits, std::string_view eol = "\n", bool boxes = false)
{
    std::string lines;
    for (int row = 0; row < 9; ++row) {
        const std::string_view cells = digits.substr(row * 9, 9);
        if (boxes) {
            lines += std::string(cells.substr(0, 3)) + " | " + std::string(cells.substr(3, 3)) +
                     " | " + std::string(cells.substr(6, 3));
        } else {
            lines += cells;
        }
        lines += eol;
    }
    return lines;
}

struct TextBoard
{
    std::string Comment;
    std::string Digits;
};

struct TextCase
{
    const char *Name;
    std::string Text;
    std::vector<TextBoard> Boards;
    std::string Info;
    friend void PrintTo(const TextCase &c, std::ostream *out) { *out << c.Name; }
};

class TextImport : public testing::TestWithParam<TextCase>
{};

TEST_P(TextImport, BuildsTheEntries)
{
    const TextCase &c = GetParam();
    std::istringstream in(c.Text);
    CKelroArc arc;
    arc.ReadText(in);
    EXPECT_EQ(arc.GetFileInfo(), c.Info);
    EXPECT_EQ(arc.CheckPassword(), 0);
    ASSERT_EQ(arc.GetCount(), static_cast<int>(c.Boards.size()));
    const CKelro *entry = arc.GetFirst();
    for (const TextBoard &expected : c.Boards) {
        const CKelroInfo &info = *entry->GetInfo();
        EXPECT_EQ(info.Comment, expected.Comment);
        EXPECT_FALSE(info.HasRecord());
        EXPECT_EQ(info.SolvedDate, 0u);
        EXPECT_EQ(info.SolvingTime, CKelroInfo::NoTime);
        EXPECT_EQ(digitsOf(*entry->GetMap()), expected.Digits);
        EXPECT_EQ(constsOf(*entry->GetMap()), givensFor(expected.Digits));
        entry = entry->GetNext();
    }
    EXPECT_EQ(arc.GetCurrent(), arc.GetFirst());
}

const std::string Puzzle = puzzleDigits();
const std::string Solved(SolvedGrid);
const std::string FirstRowLetters = "a5b3c4d6e7f8g9h1i2\n" + rowLines(Solved).substr(10);

INSTANTIATE_TEST_SUITE_P(
    Files, TextImport,
    testing::Values(
        TextCase{"NoBoardLine", "*info\n$c\n" + rowLines(Puzzle), {}, "info"},
        TextCase{"EmptyFile", "", {}, ""},
        TextCase{"ByteOrderMarkBeforeTheFirstBoardIsSkipped",
                 "\xEF\xBB\xBF>\n" + rowLines(Puzzle),
                 {{"", Puzzle}},
                 ""},
        TextCase{"ByteOrderMarkBeforeInformation", "\xEF\xBB\xBF*Info\n", {}, "Info"},
        TextCase{"ByteOrderMarkOnALaterLineIsText", "*A\n\xEF\xBB\xBF*B\n", {}, "A"},
        TextCase{"EightRowsThenTheEnd", ">\n" + rowLines(Puzzle).substr(0, 80), {}, ""},
        TextCase{"OneBoardWithComment",
                 "*Info\n$Comment\n>\n" + rowLines(Puzzle),
                 {{"Comment", Puzzle}},
                 "Info"},
        TextCase{"RowsWithBlanksAndBars", ">\n" + rowLines(Puzzle, "\n", true), {{"", Puzzle}}, ""},
        TextCase{"ElevenDigitsGiveTheirFirstNine",
                 ">\n" + Solved.substr(0, 9) + "45\n" + rowLines(Solved).substr(10),
                 {{"", Solved}},
                 ""},
        TextCase{"EightDigitLineIsSkipped", ">\n12345678\n" + rowLines(Solved), {{"", Solved}}, ""},
        TextCase{"DigitsAmongLetters", ">\n" + FirstRowLetters, {{"", Solved}}, ""},
        TextCase{"AbandonedBoardPassesItsComment",
                 "$first\n>\n" + rowLines(Solved).substr(0, 30) + "<\n" + rowLines(Solved) + ">\n" +
                     rowLines(Puzzle),
                 {{"first", Puzzle}},
                 ""},
        TextCase{"SecondCommentWins", "$one\n$two\n>\n" + rowLines(Puzzle), {{"two", Puzzle}}, ""},
        TextCase{"InformationLinesJoinWithLineBreaks", "*A\n*\n*B\n", {}, "A\r\n\r\nB"},
        TextCase{"EmptyFirstInformationLineAddsNothing", "*\n*X\n", {}, "X"},
        TextCase{"MarkersInsideABlockAreRows",
                 ">\n$note\n*" + rowLines(Solved).substr(0, 10) + ">" + rowLines(Solved).substr(10),
                 {{"", Solved}},
                 ""},
        TextCase{
            "LineAfterTheMarkIsIgnored", ">534678912\n" + rowLines(Puzzle), {{"", Puzzle}}, ""},
        TextCase{"CarriageReturnsBeforeLineFeedsAreDropped",
                 "*Info\r\n$Comment\r\n>\r\n" + rowLines(Puzzle, "\r\n"),
                 {{"Comment", Puzzle}},
                 "Info"},
        TextCase{
            "OtherCarriageReturnsStay", "$a\rb\n>\n" + rowLines(Puzzle), {{"a\rb", Puzzle}}, ""},
        TextCase{
            "LastLineNeedsNoLineFeed", ">\n" + rowLines(Puzzle).substr(0, 89), {{"", Puzzle}}, ""},
        TextCase{"EmptyLinesInsideABlock", ">\n\n" + rowLines(Puzzle, "\n\n"), {{"", Puzzle}}, ""},
        TextCase{
            "LongLine", ">\n" + std::string(200000, 'x') + rowLines(Puzzle), {{"", Puzzle}}, ""},
        TextCase{"OnlyTheFirstCharacterDecides", " *info\n $c\n >\n" + rowLines(Puzzle), {}, ""},
        TextCase{"FullWidthDigitsAreNotDigits",
                 ">\n\x82\x50\x82\x51\x82\x52\x82\x53\x82\x54\x82\x55\x82\x56\x82\x57\x82\x58\n" +
                     rowLines(Puzzle),
                 {{"", Puzzle}},
                 ""},
        TextCase{"CodePageTextsKeepTheirBytes",
                 "*\x83\x50\x83\x8B\n$\x83\x8D\x5C\n>\n" + rowLines(Puzzle),
                 {{"\x83\x8D\x5C", Puzzle}},
                 "\x83\x50\x83\x8B"},
        TextCase{"TwoBoards",
                 "$a\n>\n" + rowLines(Puzzle) + "$b\n>\n" + rowLines(Solved),
                 {{"a", Puzzle}, {"b", Solved}},
                 ""}),
    [](const testing::TestParamInfo<TextCase> &info) { return info.param.Name; });

TEST(TextImportBoard, DuplicatedGivensAreTakenAsTheyStand)
{
    std::string digits = Puzzle;
    digits[0] = digits[1] = '5';
    std::istringstream in(">\n" + rowLines(digits));
    CKelroArc arc;
    arc.ReadText(in);
    ASSERT_EQ(arc.GetCount(), 1);
    EXPECT_EQ(arc.GetFirst()->GetMap()->IsDeadEnd(), 1);
}

TEST(TextImportBoard, AbandonedBoardIsLeftAsItWas)
{
    CKelroMap board;
    board.SetNumber(10, 4);
    for (const std::string &text :
         {rowLines(Solved).substr(0, 40) + "<\nafter\n", rowLines(Solved).substr(0, 80)}) {
        std::istringstream in(text);
        EXPECT_EQ(board.ReadText(in), 0);
        EXPECT_EQ(board.GetNumber(10), 4);
        EXPECT_EQ(board.GetEmptyCount(), 80);
        EXPECT_EQ(board.IsConst(10), 0);
        std::string next;
        if (text.ends_with("after\n")) {
            ASSERT_TRUE(ReadTextLine(in, next));
            EXPECT_EQ(next, "after");
        }
    }
}

TEST(TextImportBoard, StopsAfterTheNinthRow)
{
    std::istringstream in(rowLines(Puzzle) + "123456789\n");
    CKelroMap board;
    board.SetNumber(1, 9);
    ASSERT_EQ(board.ReadText(in), 1);
    EXPECT_EQ(digitsOf(board), Puzzle);
    EXPECT_EQ(constsOf(board), givensFor(Puzzle));
    std::string next;
    ASSERT_TRUE(ReadTextLine(in, next));
    EXPECT_EQ(next, "123456789");
}

TEST(TextImportCollection, AppendsToTheBoardsAlreadyThere)
{
    auto arc = arcNamed("ab");
    arc->SetFileInfo("old");
    arc->SetPasswordDigest(CPasswordDigest::Create("kept", 1000));
    std::istringstream in("*new\n$c\n>\n" + rowLines(Puzzle));
    arc->ReadText(in);
    EXPECT_EQ(orderOf(*arc), "abc");
    EXPECT_EQ(nameOf(arc->GetCurrent()), "a");
    EXPECT_EQ(arc->GetFileInfo(), "old\r\nnew");
    EXPECT_EQ(arc->CheckPassword("kept"), 1);
}

TEST(TextImportCollection, PasswordLineSetsThePassword)
{
    std::istringstream in("%first\n%secret\n>\n" + rowLines(Puzzle));
    CKelroArc arc;
    arc.ReadText(in);
    EXPECT_EQ(arc.CheckPassword(), 1);
    EXPECT_EQ(arc.CheckPassword("secret"), 1);
    EXPECT_EQ(arc.GetCount(), 1);
}

TEST(TextImportCollection, EmptyPasswordLineRemovesThePassword)
{
    CKelroArc arc;
    arc.SetPasswordDigest(CPasswordDigest::Create("old", 1000));
    std::istringstream in("%secret\n%\n");
    arc.ReadText(in);
    EXPECT_EQ(arc.CheckPassword(), 0);
}

TEST(TextImportCollection, ManyPasswordLinesDeriveOnlyOnce)
{
    std::string text;
    for (int i = 0; i < 200; ++i) {
        text += "%password" + std::to_string(i) + "\n";
    }
    std::istringstream in(text + "%\n");
    CKelroArc arc;
    arc.ReadText(in); // would take minutes if every line derived a key
    EXPECT_EQ(arc.CheckPassword(), 0);
}

} // namespace
