#include "tests/tools/toolrunner.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char *Sample =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
constexpr const char *SampleSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
constexpr const char *SampleConsts =
    "110010000100111000011000010100010001100101001100010001010000110000111001000010011";

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

// The board part of the output by label; the result lines in order under "result".
std::multimap<std::string, std::string> fields(const std::string &text)
{
    std::multimap<std::string, std::string> result;
    for (const std::string &line : lines(text)) {
        const auto blank = line.find(' ');
        result.emplace(line.substr(0, blank),
                       blank == std::string::npos ? "" : line.substr(blank + 1));
    }
    return result;
}

std::vector<std::string> results(const std::string &text)
{
    std::vector<std::string> values;
    const auto all = fields(text);
    for (auto [it, end] = all.equal_range("result"); it != end; ++it) {
        values.push_back(it->second);
    }
    return values;
}

std::string field(const std::string &text, const std::string &label)
{
    const auto all = fields(text);
    const auto it = all.find(label);
    return it == all.end() ? "<missing>" : it->second;
}

std::string repeated(std::string_view text, int count)
{
    std::string result;
    for (int i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

// Note masks as the tool prints them, all 0 but the given cells.
std::string notesWith(std::initializer_list<std::pair<int, int>> masks)
{
    std::string result;
    for (int cell = 0; cell < 81; ++cell) {
        int mask = 0;
        for (auto [noted, value] : masks) {
            mask = noted == cell ? value : mask;
        }
        result += (cell ? " " : "") + std::to_string(mask);
    }
    return result;
}

std::vector<std::string> boardArgs(const std::string &cells, std::vector<std::string> ops)
{
    std::vector<std::string> args{"board", "--cells", cells};
    args.insert(args.end(), ops.begin(), ops.end());
    return args;
}

TEST(BoardCommandTest, PrintsBoardInFixedFormat)
{
    // Separators and '.' in the cells; the first two cells clash, so they are dead.
    const std::string cells = "11.|... ...\n" + std::string(72, '0');
    const ToolRun run = runTool(boardArgs(cells, {}));
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    std::string candidates = "0 0";
    for (int cell = 2; cell < 81; ++cell) {
        const int row = cell / 9;
        const int column = cell % 9;
        const bool seesOne = row == 0 || column < 2 || (row < 3 && column < 3);
        candidates += seesOne ? " 510" : " 511";
    }
    std::string expected = "cells 11" + std::string(79, '0') + "\n";
    expected += "const 11" + std::string(79, '0') + "\n";
    expected += "notes" + repeated(" 0", 81) + "\n";
    expected += "candidates " + candidates + "\n";
    expected += "deadend 1\ncomplete 0\nempty 79\ncompleted 0\n";
    EXPECT_EQ(run.Out, expected);
}

TEST(BoardCommandTest, ConstFlagsReplaceDigitGivens)
{
    std::string flags(81, '0');
    flags[2] = '1'; // a "?" mark on an empty cell
    flags[0] = '1';
    const ToolRun run = runTool({"board", "--cells", Sample, "--const", flags, "clear-answers"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(field(run.Out, "const"), flags);
    EXPECT_EQ(field(run.Out, "cells"), "5" + std::string(80, '0'));
    EXPECT_EQ(field(run.Out, "empty"), "80");
}

struct OpCase
{
    const char *Name;
    std::vector<std::string> Ops;
    std::vector<std::string> ExpectedResults;
    std::map<std::string, std::string> ExpectedFields;

    friend void PrintTo(const OpCase &c, std::ostream *os) { *os << c.Name; }
};

class BoardOpTest : public testing::TestWithParam<OpCase>
{};

TEST_P(BoardOpTest, AppliesOpsInOrderOnSample)
{
    const OpCase &c = GetParam();
    const ToolRun run = runTool(boardArgs(Sample, c.Ops));
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(results(run.Out), c.ExpectedResults);
    for (const auto &[label, value] : c.ExpectedFields) {
        EXPECT_EQ(field(run.Out, label), value) << label;
    }
    EXPECT_EQ(lines(run.Out).size(), c.ExpectedResults.size() + 8);
}

std::string sampleWith(std::initializer_list<std::pair<int, char>> changes)
{
    std::string cells = Sample;
    for (auto [cell, digit] : changes) {
        cells[cell] = digit;
    }
    return cells;
}

std::string sampleConstsWith(int cell, char flag)
{
    std::string flags = SampleConsts;
    flags[cell] = flag;
    return flags;
}

INSTANTIATE_TEST_SUITE_P(
    Ops, BoardOpTest,
    testing::Values(
        OpCase{"NoOps", {}, {}, {{"cells", Sample}, {"const", SampleConsts}, {"empty", "51"}}},
        OpCase{"PutResults",
               {"put", "2",   "4",  "put", "2",   "4", "put", "2",   "5",  "put", "0",
                "1",   "put", "-1", "1",   "put", "2", "10",  "put", "81", "1"},
               {"0", "1", "2", "3", "4", "4", "4"},
               {{"cells", sampleWith({{2, '5'}})}, {"deadend", "1"}}},
        OpCase{"PutErases", {"put", "2", "4", "put", "2", "0"}, {"0", "0"}, {{"cells", Sample}}},
        OpCase{"SetOverridesGiven",
               {"set", "0", "1"},
               {},
               {{"cells", sampleWith({{0, '1'}})}, {"const", SampleConsts}}},
        OpCase{"SetConstMarksEmptyCell",
               {"set-const", "2", "1", "put", "2", "4"},
               {"3"},
               {{"const", sampleConstsWith(2, '1')}, {"cells", Sample}}},
        OpCase{"ClearEmptyConstsRemovesMark",
               {"set-const", "2", "1", "clear-empty-consts"},
               {},
               {{"const", SampleConsts}}},
        OpCase{
            "Solve",
            {"solve"},
            {"1"},
            {{"cells", SampleSolution}, {"complete", "1"}, {"empty", "0"}, {"completed", "511"}}},
        OpCase{"FillAll", {"fill-all"}, {"1"}, {{"cells", SampleSolution}, {"deadend", "0"}}},
        OpCase{"SinglePassFills",
               {"fill-box", "fill-row", "fill-column", "fill-cell"},
               {"2", "2", "2", "2"},
               {{"complete", "0"}}},
        OpCase{"RotateFourTimes",
               {"rotate", "rotate", "rotate", "rotate"},
               {},
               {{"cells", Sample}, {"const", SampleConsts}}},
        OpCase{"FlipsTwice",
               {"flip-h", "flip-h", "flip-v", "flip-v"},
               {},
               {{"cells", Sample}, {"const", SampleConsts}}},
        OpCase{"SwapRowsOfSolution",
               {"solve", "swap-rows", "0", "5"},
               {"1"},
               {{"deadend", "1"}, {"complete", "0"}, {"completed", "0"}}},
        OpCase{"SwapsWithinBandsKeepSolution",
               {"solve", "swap-numbers", "3", "7", "swap-rows", "3", "5", "swap-columns", "6", "8"},
               {"1"},
               {{"complete", "1"}, {"completed", "511"}}},
        OpCase{"TrialDecidesOrStops", {"trial"}, {"2"}, {{"empty", "50"}}},
        OpCase{"NoteToggles",
               {"note", "2", "4", "note", "2", "9", "note", "2", "4", "note", "0", "1", "note",
                "-1", "1", "note", "2", "0"},
               {},
               {{"notes", notesWith({{2, 256}})}, {"cells", Sample}}},
        OpCase{"ClearNotes", {"auto-notes", "clear-notes"}, {}, {{"notes", notesWith({})}}},
        // Cell 2's notes go when a digit is put there, and the digit leaves cell 3's notes.
        OpCase{"PutAppliesThePeerRule",
               {"note", "2", "1", "note", "3", "4", "note", "3", "2", "note", "78", "4", "put", "2",
                "4"},
               {"0"},
               {{"notes", notesWith({{3, 2}, {78, 8}})}}},
        OpCase{"PutOnAGivenKeepsPeerNotes",
               {"note", "2", "5", "put", "0", "5"},
               {"3"},
               {{"notes", notesWith({{2, 16}})}}}),
    [](const testing::TestParamInfo<OpCase> &info) { return std::string(info.param.Name); });

TEST(BoardCommandTest, AutoNotesAreTheCandidatesOfTheEmptyCells)
{
    const ToolRun run = runTool(boardArgs(Sample, {"auto-notes"}));
    ASSERT_EQ(run.Status, 0) << run.Err;
    std::istringstream notes(field(run.Out, "notes"));
    std::istringstream candidates(field(run.Out, "candidates"));
    for (int cell = 0; cell < 81; ++cell) {
        int note = -1;
        int candidate = -1;
        notes >> note;
        candidates >> candidate;
        EXPECT_EQ(note, Sample[cell] == '0' ? candidate : 0) << cell;
    }
}

TEST(BoardCommandTest, RotateMovesTopLeftToTopRight)
{
    const ToolRun run = runTool(boardArgs("7" + std::string(80, '0'), {"rotate"}));
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(field(run.Out, "cells"), std::string(8, '0') + "7" + std::string(72, '0'));
    EXPECT_EQ(field(run.Out, "const"), std::string(8, '0') + "1" + std::string(72, '0'));
}

TEST(BoardCommandTest, SwapNumbersKeepsFlagsInPlace)
{
    const ToolRun run = runTool(boardArgs(Sample, {"swap-numbers", "3", "5"}));
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(field(run.Out, "cells").substr(0, 9), "350070000");
    EXPECT_EQ(field(run.Out, "const"), SampleConsts);
}

TEST(BoardCommandTest, MakeCompleteIsRepeatableWithSeed)
{
    const std::vector<std::string> args{
        "board", "--seed", "12345", "--cells", std::string(81, '0'), "make-complete"};
    const ToolRun first = runTool(args);
    const ToolRun second = runTool(args);
    ASSERT_EQ(first.Status, 0) << first.Err;
    EXPECT_EQ(first.Out, second.Out);
    EXPECT_EQ(field(first.Out, "complete"), "1");
    EXPECT_EQ(field(first.Out, "const"), std::string(81, '1'));
    EXPECT_EQ(field(first.Out, "completed"), "511");
}

TEST(BoardCommandTest, EmptyBoardTrialFindsNothing)
{
    const ToolRun run = runTool(boardArgs(std::string(81, '.'), {"trial", "solve"}));
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(results(run.Out), (std::vector<std::string>{"3", "1"}));
    EXPECT_EQ(field(run.Out, "empty"), "81");
}

struct BadCase
{
    const char *Name;
    std::vector<std::string> Args;

    friend void PrintTo(const BadCase &c, std::ostream *os) { *os << c.Name; }
};

class BadArgumentsTest : public testing::TestWithParam<BadCase>
{};

TEST_P(BadArgumentsTest, ExitWithStatusTwoAndMessageOnly)
{
    const ToolRun run = runTool(GetParam().Args);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err, "");
}

const std::string Empty81(81, '0');

INSTANTIATE_TEST_SUITE_P(
    Cases, BadArgumentsTest,
    testing::Values(
        BadCase{"NoCommand", {}}, BadCase{"UnknownCommand", {"frobnicate"}},
        BadCase{"MissingCells", {"board", "solve"}},
        BadCase{"CellsWithoutValue", {"board", "--cells"}},
        BadCase{"TooFewCells", {"board", "--cells", std::string(80, '0')}},
        BadCase{"TooManyCells", {"board", "--cells", std::string(82, '0')}},
        BadCase{"BadCellCharacter", {"board", "--cells", "x" + std::string(80, '0')}},
        BadCase{"BadConstCount", {"board", "--cells", Empty81, "--const", "0101"}},
        BadCase{"BadConstCharacter",
                {"board", "--cells", Empty81, "--const", "2" + Empty81.substr(1)}},
        BadCase{"CellsTwice", {"board", "--cells", Empty81, "--cells", Empty81}},
        BadCase{"UnknownOption", {"board", "--cells", Empty81, "--verbose"}},
        BadCase{"NegativeSeed", {"board", "--seed", "-1", "--cells", Empty81}},
        BadCase{"TextSeed", {"board", "--seed", "abc", "--cells", Empty81}},
        BadCase{"UnknownOp", {"board", "--cells", Empty81, "solve", "explode"}},
        BadCase{"MissingOpArgument", {"board", "--cells", Empty81, "put", "1"}},
        BadCase{"TextOpArgument", {"board", "--cells", Empty81, "put", "one", "1"}},
        BadCase{"TrailingJunkArgument", {"board", "--cells", Empty81, "set", "1x", "1"}},
        BadCase{"HugeArgument", {"board", "--cells", Empty81, "put", "99999999999", "1"}},
        BadCase{"RowOutOfRange", {"board", "--cells", Empty81, "swap-rows", "9", "0"}},
        BadCase{"ColumnOutOfRange", {"board", "--cells", Empty81, "swap-columns", "0", "-1"}},
        BadCase{"DigitOutOfRange", {"board", "--cells", Empty81, "swap-numbers", "0", "3"}},
        BadCase{"FlagOutOfRange", {"board", "--cells", Empty81, "set-const", "0", "2"}},
        BadCase{"ErrorAfterResultOps", {"board", "--cells", Empty81, "put", "0", "1", "put"}}),
    [](const testing::TestParamInfo<BadCase> &info) { return std::string(info.param.Name); });

} // namespace
