/*
 * Runs the command line tool's check, generate, dump and hint commands and compares exit status,
 * output and error text with what is expected. Text helpers split the output into lines and pick
 * them by their leading word. Collections made by generate go back through check and dump, which
 * shows what was really written to the file. Tests that write files use a fixture with a scratch
 * folder, while the hint tests pass the board as an argument and need none. The path test takes
 * the exact solver as an independent judge, and the help test holds the usage against the manual
 * page.
 */
#include "model/solvers/exactsolver.h"
#include "model/solvers/solvingstep.h"
#include "tests/testfolder.h"
#include "tests/tools/toolrunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class SolverCommands : public testing::Test
{
protected:
    void SetUp() override { folder = MakeTestFolder("kelro-solver-commands-"); }
    void TearDown() override { fs::remove_all(folder); }

    std::string path(const std::string &name) const { return (folder / name).string(); }

    std::string write(const std::string &name, const std::string &bytes) const
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the tool finds the whole file.
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }

    // Gives the bytes unchanged, so that two files can be compared exactly. A file that cannot be
    // opened gives an empty string and no error.
    static std::string read(const std::string &file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    fs::path folder;
};

// The newline at the end of the text adds no empty last line, and an empty text gives no lines, so
// the size of the result is the number of lines printed.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

// The lines come back whole, label included. Callers end the label with a blank so that a longer
// word with the same beginning does not match. They often take .at(0), which throws when there is
// no such line and so fails the test.
std::vector<std::string> linesStartingWith(const std::string &text, const std::string &label)
{
    std::vector<std::string> result;
    for (const std::string &line : lines(text)) {
        if (line.starts_with(label)) {
            result.push_back(line);
        }
    }
    return result;
}

// Rows of a text collection file for the puzzles below.
std::string textBoard(const std::string &cells)
{
    // The marker line opens a board and nine rows of nine digits follow, with 0 for an empty cell.
    // Several results can be joined to make a file of several boards.
    std::string text = ">\n";
    for (int row = 0; row < 9; ++row) {
        // cells has to hold 81 digits: row 8 takes characters 72 to 80, and substr throws when a
        // row starts beyond the end of the text.
        text += cells.substr(row * 9, 9) + "\n";
    }
    return text;
}

// The easy board of these tests: check gives it level 1, grade 1 and rating 1.2.
const std::string Classic =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
// The hard board: check gives it level 3, grade 9 and rating 7.1, and the path test expects that
// same rating for its hardest step.
const std::string Beyond =
    "013002090000071005000900810070000008300298007800000030065003000700120000030700280";

} // namespace

TEST_F(SolverCommands, CheckGradesEveryBoardOfATextFile)
{
    // The same digit twice in the first row leaves no solution, which has to be reported as a
    // count of 0 and not as a failed run.
    const std::string twoGivensInARow = "55" + std::string(79, '0');
    const std::string file = write(
        "boards.txt", "*info\n$first\n" + textBoard(Classic) + textBoard(std::string(81, '0')) +
                          textBoard(twoGivensInARow) + textBoard(Beyond));
    const ToolRun run = runTool({"check", file});
    EXPECT_EQ(run.Status, 0) << run.Err;
    // A count of 2 means more than one solution: the empty board has far more, yet prints 2.
    // Boards without exactly one solution get level, grade and rating 0, and the status is still
    // 0.
    EXPECT_EQ(lines(run.Out), (std::vector<std::string>{
                                  "entry 1 solutions 1 level 1 grade 1 rating 1.2",
                                  "entry 2 solutions 2 level 0 grade 0 rating 0.0",
                                  "entry 3 solutions 0 level 0 grade 0 rating 0.0",
                                  "entry 4 solutions 1 level 3 grade 9 rating 7.1",
                              }));
}

TEST_F(SolverCommands, CheckWarnsAboutSuspiciousTextLinesWithTheirNumbers)
{
    std::string board = textBoard(Classic);
    board.insert(board.find('\n', board.find('\n') + 1) + 1, "$late comment\n53007000\n");
    const std::string file = write("suspicious.txt", "*info\n" + board);
    const ToolRun run = runTool({"check", file});
    EXPECT_EQ(run.Status, 0) << run.Err;
    // Both odd lines are passed over and the rows around them still join up, so the board grades
    // as it does without them.
    EXPECT_EQ(lines(run.Out),
              std::vector<std::string>{"entry 1 solutions 1 level 1 grade 1 rating 1.2"});
    EXPECT_NE(run.Err.find("line 4: a marker line inside a board"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("line 5: a row of 8 digits inside a board is skipped"),
              std::string::npos)
        << run.Err;

    const ToolRun clean = runTool({"check", write("clean.txt", textBoard(Classic))});
    EXPECT_TRUE(clean.Err.empty()) << clean.Err;
}

TEST_F(SolverCommands, GeneratedCollectionChecksAsItsLevel)
{
    // The boards are graded again from the saved file, so the test fails when generate claims a
    // level that check does not confirm.
    for (const std::string level : {"1", "2"}) {
        const std::string out = path("level" + level + ".kelro");
        const ToolRun made =
            runTool({"generate", "--level", level, "--count", "3", "--seed", "9", out});
        ASSERT_EQ(made.Status, 0) << made.Err;
        EXPECT_EQ(linesStartingWith(made.Out, "entry ").size(), 3u);

        const ToolRun checked = runTool({"check", out});
        EXPECT_EQ(checked.Status, 0) << checked.Err;
        const std::vector<std::string> graded = lines(checked.Out);
        ASSERT_EQ(graded.size(), 3u);
        for (std::size_t i = 0; i < graded.size(); ++i) {
            // The words after each number belong to the match: " solutions" keeps entry 1 from
            // matching entry 10, and " grade " does the same for the level.
            EXPECT_TRUE(graded[i].starts_with("entry " + std::to_string(i + 1) +
                                              " solutions 1 level " + level + " grade "))
                << graded[i];
        }
    }
}

TEST_F(SolverCommands, GeneratedBoardsCarryLevelAndNumberAndTheFileItsMaking)
{
    const std::string out = path("shokyu.kelro");
    ASSERT_EQ(runTool({"generate", "--count", "2", "--level", "1", "--seed", "12", out}).Status, 0);
    const ToolRun dump = runTool({"dump", out});
    ASSERT_EQ(dump.Status, 0) << dump.Err;
    EXPECT_EQ(linesStartingWith(dump.Out, "comment "),
              (std::vector<std::string>{"comment 初級 第1問", "comment 初級 第2問"}));
    // A new collection opens at its first board.
    EXPECT_EQ(linesStartingWith(dump.Out, "current "), std::vector<std::string>{"current 1"});
    const std::string info = linesStartingWith(dump.Out, "info ").at(0);
    EXPECT_NE(info.find("初級"), std::string::npos) << info;
    EXPECT_NE(info.find("(2問、点対称)"), std::string::npos) << info;
    // The header lists the settings in an order of its own, level before count although the
    // command gave count first. It also names the symmetry that was left to its default, so the
    // line is enough to repeat the run.
    EXPECT_NE(info.find("--level 1 --count 2 --symmetry point --seed 12"), std::string::npos)
        << info;
}

TEST_F(SolverCommands, GenerateKeepsTheRatingRangeAndOrdersByRating)
{
    const std::string out = path("rated.kelro");
    const ToolRun made = runTool({"generate", "--level", "2", "--count", "4", "--rating", "4.2-7.1",
                                  "--by-rating", "--seed", "9", out});
    ASSERT_EQ(made.Status, 0) << made.Err;
    const ToolRun checked = runTool({"check", out});
    // Starts below every allowed rating, so the first board passes the order check. Equal ratings
    // next to each other are accepted.
    double previous = 0;
    for (const std::string &line : lines(checked.Out)) {
        // 8 is the length of " rating ", so the number starts right behind it.
        const double rating = std::stod(line.substr(line.find(" rating ") + 8));
        EXPECT_GE(rating, 4.2) << line;
        EXPECT_LE(rating, 7.1) << line;
        EXPECT_GE(rating, previous) << line;
        previous = rating;
    }
    const std::string info = linesStartingWith(runTool({"dump", out}).Out, "info ").at(0);
    EXPECT_NE(info.find("--rating 4.2-7.1 --by-rating"), std::string::npos) << info;
    // In turn: bounds the wrong way round, a lower bound too small, a single number, a second
    // decimal, an upper bound too large and no numbers. Each is a usage error, hence status 2.
    for (const char *bad : {"7.1-4.2", "0.5-3.0", "4.2", "4.25-5.0", "4.2-13.0", "a-b"}) {
        EXPECT_EQ(
            runTool({"generate", "--level", "2", "--count", "1", "--rating", bad, out}).Status, 2)
            << bad;
    }
}

TEST_F(SolverCommands, GenerateFollowsTheSymmetryAskedFor)
{
    const std::string out = path("mirror.kelro");
    ASSERT_EQ(runTool({"generate", "--level", "2", "--count", "3", "--symmetry", "mirror", "--seed",
                       "4", out})
                  .Status,
              0);
    const ToolRun dump = runTool({"dump", out});
    ASSERT_EQ(dump.Status, 0) << dump.Err;
    EXPECT_NE(linesStartingWith(dump.Out, "info ").at(0).find("左右対称"), std::string::npos);
    const std::vector<std::string> cells = linesStartingWith(dump.Out, "cells ");
    ASSERT_EQ(cells.size(), 3u);
    for (const std::string &line : cells) {
        // Drops the label "cells ", six characters long. The size is asserted next because the
        // loop indexes all 81 digits.
        const std::string digits = line.substr(6);
        ASSERT_EQ(digits.size(), 81u) << line;
        for (int cell = 0; cell < 81; ++cell) {
            // The cell at the same distance from the other end of its row: row start plus 8 minus
            // column. Cell 11 is in row 1, column 2, and gives 11 - 2 + 8 - 2 = 15, which is
            // column 6. Column 4 maps to itself.
            const int image = cell - cell % 9 + 8 - cell % 9;
            // Symmetry concerns which cells are filled and not their digits, so only emptiness is
            // compared.
            EXPECT_EQ(digits[cell] == '0', digits[image] == '0') << line;
        }
    }
    EXPECT_EQ(runTool({"check", out}).Status, 0);
}

TEST_F(SolverCommands, GenerateWithTheSameSeedWritesTheSameFile)
{
    // Returns the bytes of the file made. The files have different names, so equal bytes also show
    // that the output name does not get into the collection.
    auto make = [this](const std::string &name, const std::string &seed) {
        EXPECT_EQ(runTool({"generate", "--level", "2", "--count", "2", "--seed", seed, path(name)})
                      .Status,
                  0);
        return read(path(name));
    };
    const std::string first = make("a.kelro", "77");
    // read gives an empty string for a file it cannot open, so without this check two failed runs
    // would count as the same file.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(make("b.kelro", "77"), first);
    EXPECT_NE(make("c.kelro", "78"), first);
}

TEST_F(SolverCommands, GenerateWithoutSeedNamesTheSeedItUsed)
{
    const std::string out = path("clock.kelro");
    ASSERT_EQ(runTool({"generate", "--level", "1", "--count", "1", out}).Status, 0);
    const std::string info = linesStartingWith(runTool({"dump", out}).Out, "info ").at(0);
    // A seed that the tool picks itself has to be recorded too, or the collection could not be
    // made again.
    EXPECT_NE(info.find("--seed "), std::string::npos) << info;
}

struct BadGenerate
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores, as GoogleTest demands.
    const char *Name;
    // "OUT" and "TXT" are replaced by paths in the scratch folder, which does not exist yet when
    // the table of cases is built.
    std::vector<std::string> Args;
};

class GenerateBadArguments : public SolverCommands, public testing::WithParamInterface<BadGenerate>
{};

TEST_P(GenerateBadArguments, ExitWithStatusTwoAndWriteNothing)
{
    std::vector<std::string> args{"generate"};
    for (const std::string &arg : GetParam().Args) {
        args.push_back(arg == "OUT" ? path("out.kelro") : arg == "TXT" ? path("out.txt") : arg);
    }
    const ToolRun run = runTool(args);
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Out.empty()) << run.Out;
    EXPECT_NE(run.Err.find("kelro-tool generate: "), std::string::npos) << run.Err;
    // Checks the whole folder and not just the output path, so a leftover under another name would
    // fail the test too.
    EXPECT_TRUE(fs::is_empty(folder));
}

// A few cases sit right at a limit: 18446744073709551616 is 2 to the power of 64, one more than an
// unsigned 64-bit number can hold, and 10001 is a count that is refused. MissingValue puts --count
// last so that no word follows it.
INSTANTIATE_TEST_SUITE_P(
    Cases, GenerateBadArguments,
    testing::Values(
        BadGenerate{"NoLevel", {"--count", "3", "OUT"}},
        BadGenerate{"NoCount", {"--level", "1", "OUT"}},
        BadGenerate{"NoOutput", {"--level", "1", "--count", "3"}},
        BadGenerate{"LevelZero", {"--level", "0", "--count", "3", "OUT"}},
        BadGenerate{"LevelFour", {"--level", "4", "--count", "3", "OUT"}},
        BadGenerate{"LevelNotANumber", {"--level", "hard", "--count", "3", "OUT"}},
        BadGenerate{"CountZero", {"--level", "1", "--count", "0", "OUT"}},
        BadGenerate{"CountHuge", {"--level", "1", "--count", "10001", "OUT"}},
        BadGenerate{"NegativeSeed", {"--level", "1", "--count", "1", "--seed", "-1", "OUT"}},
        BadGenerate{"SeedTooLarge",
                    {"--level", "1", "--count", "1", "--seed", "18446744073709551616", "OUT"}},
        BadGenerate{"LevelTwice", {"--level", "1", "--level", "2", "--count", "1", "OUT"}},
        BadGenerate{"MissingValue", {"--level", "1", "OUT", "--count"}},
        BadGenerate{"UnknownOption", {"--level", "1", "--count", "1", "--fast", "OUT"}},
        BadGenerate{"TwoOutputs", {"--level", "1", "--count", "1", "OUT", "OUT"}},
        BadGenerate{"TextOutput", {"--level", "1", "--count", "1", "TXT"}},
        BadGenerate{"UnknownSymmetry",
                    {"--level", "1", "--count", "1", "--symmetry", "diagonal", "OUT"}}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(SolverCommands, GenerateReportsAFileItCannotWrite)
{
    // The folder "missing" is not there and the tool is not to create it. The arguments are in
    // order, so the status is 1 and not 2.
    const ToolRun run =
        runTool({"generate", "--level", "1", "--count", "1", path("missing/out.kelro")});
    EXPECT_EQ(run.Status, 1);
    EXPECT_FALSE(run.Err.empty());
    EXPECT_FALSE(fs::exists(path("missing/out.kelro")));
}

TEST_F(SolverCommands, CheckReportsFilesItCannotUse)
{
    const ToolRun missing = runTool({"check", path("missing.kelro")});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_FALSE(missing.Err.empty());
    EXPECT_TRUE(missing.Out.empty());

    // A readable text file with an information line but no board is an error of its own, with its
    // own message.
    const ToolRun noBoards = runTool({"check", write("empty.txt", "*only information\n")});
    EXPECT_EQ(noBoards.Status, 1);
    EXPECT_NE(noBoards.Err.find("ファイルに問題のデータがありません。"), std::string::npos)
        << noBoards.Err;

    const ToolRun damaged = runTool({"check", write("damaged.kelro", "not a collection")});
    EXPECT_EQ(damaged.Status, 1);
    EXPECT_TRUE(damaged.Out.empty());

    // None of the named files exists, which would give status 1. Status 2 shows that the arguments
    // are refused before a file is looked for.
    for (const std::vector<std::string> &args : {std::vector<std::string>{"check"},
                                                 {"check", "a.kelro", "b.kelro"},
                                                 {"check", "--save-mode", "1", "a.kelro"}}) {
        EXPECT_EQ(runTool(args).Status, 2);
    }
}

TEST(ShippedCollections, EveryBoardIsUniqueAndOfItsCollectionsLevel)
{
    struct Shipped
    {
        const char *File;
        int Level;
        const char *Name;
        double Lowest;
        double Highest;
    };
    // The bounds leave gaps between the collections: 2.3 is followed by 2.5, and 5.9 by 6.0. A
    // board added to a sample has to fit its range and its place in the rising order.
    for (const Shipped &shipped : {Shipped{"shokyu.kelro", 1, "初級", 1.0, 2.3},
                                   Shipped{"chukyu.kelro", 2, "中級", 2.5, 5.9},
                                   Shipped{"jokyu.kelro", 3, "上級", 6.0, 12.0}}) {
        const std::string file = std::string(KELRO_SAMPLES_DIR) + "/" + shipped.File;
        const ToolRun checked = runTool({"check", file});
        ASSERT_EQ(checked.Status, 0) << file << checked.Err;
        const std::vector<std::string> grades = lines(checked.Out);
        EXPECT_GE(grades.size(), 25u) << file;
        // Set back for each collection, since the order holds within one file.
        double previous = 0;
        for (std::size_t i = 0; i < grades.size(); ++i) {
            const std::string start = "entry " + std::to_string(i + 1) + " solutions 1 level " +
                                      std::to_string(shipped.Level) + " grade ";
            // Has to stop the test when it fails, because the grade is cut out below by the length
            // of this prefix.
            ASSERT_TRUE(grades[i].starts_with(start)) << file << ": " << grades[i];
            // The grade by technique refines the level: singles and their direct forms, then
            // more than singles. The ratings rise from the first board to the last, and the
            // three collections do not overlap.
            const std::size_t rated = grades[i].find(" rating ");
            ASSERT_NE(rated, std::string::npos) << grades[i];
            const int grade = std::stoi(grades[i].substr(start.size(), rated - start.size()));
            EXPECT_GE(grade, shipped.Level == 1 ? 1 : 3) << file << ": " << grades[i];
            EXPECT_LE(grade, shipped.Level == 1 ? 4 : 11) << file << ": " << grades[i];
            const double rating = std::stod(grades[i].substr(rated + 8));
            EXPECT_GE(rating, shipped.Lowest) << file << ": " << grades[i];
            EXPECT_LE(rating, shipped.Highest) << file << ": " << grades[i];
            EXPECT_GE(rating, previous) << file << ": " << grades[i];
            previous = rating;
        }
        const ToolRun dump = runTool({"dump", file});
        const std::vector<std::string> comments = linesStartingWith(dump.Out, "comment ");
        ASSERT_EQ(comments.size(), grades.size()) << file;
        for (std::size_t i = 0; i < comments.size(); ++i) {
            EXPECT_EQ(comments[i], "comment " + std::string(shipped.Name) + " 第" +
                                       std::to_string(i + 1) + "問");
        }
        EXPECT_NE(linesStartingWith(dump.Out, "info ").at(0).find(shipped.Name), std::string::npos);
    }
}

namespace {

// The const flags of a board whose digits are all givens but the listed cells.
std::string givensBut(const std::string &cells, std::initializer_list<int> entries)
{
    std::string flags;
    // Each digit counts as a given at first. The listed cells are then cleared again, which leaves
    // a digit on the board that is marked as the player's entry.
    for (char c : cells) {
        flags += c == '0' ? '0' : '1';
    }
    for (int cell : entries) {
        flags[cell] = '0';
    }
    return flags;
}

} // namespace

TEST(HintCommand, PrintsTheStepWithItsCellsUnitsAndEliminations)
{
    // Cells are numbered from 0 in reading order, and so are columns: 33, 42, 51 and 78 all leave
    // 6 when divided by 9, which is the column 6 of the units line. Digits run from 1 to 9, so
    // "place 78 7" puts a 7 in row 8, column 6.
    const ToolRun run = runTool(
        {"hint", "--cells",
         "000053920060001304030407081003740009000308000700015003856179432974030018321084090"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(lines(run.Out), (std::vector<std::string>{
                                  "solutions 1",
                                  "technique 4 direct-hidden-triple rating 2.5",
                                  "cells 33 42 51",
                                  "units column 6 column 6",
                                  "place 78 7",
                                  "eliminate 33 5",
                                  "eliminate 33 6",
                                  "eliminate 42 5",
                                  "eliminate 42 6",
                                  "eliminate 42 7",
                                  "eliminate 51 6",
                              }));
}

TEST(HintCommand, ReportsWrongEntriesAndStepsAroundThem)
{
    std::string cells = Classic;
    cells[2] = '1'; // the solution has 4 here
    // Cell 2 goes in without the given flag, so the tool knows that the wrong 1 is an entry. It
    // can then name the mistake and still offer a step elsewhere.
    const ToolRun run = runTool({"hint", "--cells", cells, "--const", givensBut(cells, {2})});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(linesStartingWith(run.Out, "mistake "), std::vector<std::string>{"mistake 2"});
    EXPECT_EQ(linesStartingWith(run.Out, "technique "),
              std::vector<std::string>{"technique 1 hidden-single-box rating 1.2"});
    EXPECT_EQ(linesStartingWith(run.Out, "place "), std::vector<std::string>{"place 5 8"});
}

// The notes narrow what the engine starts from: a pointing step the notes have already taken is
// not offered again.
TEST(HintCommand, ReadsTheNotesAsCandidateMasks)
{
    const std::string cells =
        "109036507067051009054790160795314080003060791618927354076089410001670900902140070";
    const ToolRun plain = runTool({"hint", "--cells", cells});
    EXPECT_EQ(linesStartingWith(plain.Out, "eliminate "),
              (std::vector<std::string>{"eliminate 54 3", "eliminate 63 3"}));
    // The board's candidates as notes, less the 3s the pointing removes.
    std::istringstream masks(
        linesStartingWith(runTool({"board", "--cells", cells, "auto-notes"}).Out, "notes ").at(0));
    std::string word;
    // Takes the label "notes" off the line, so that the 81 numbers follow.
    masks >> word;
    std::string notes;
    for (int cell = 0; cell < 81; ++cell) {
        int mask = 0;
        masks >> mask;
        // Bit 2 stands for digit 3. Clearing it in cells 54 and 63 carries out by hand the two
        // eliminations that the plain hint offered.
        if (cell == 54 || cell == 63)
            mask &= ~(1 << 2);
        notes += (cell ? "," : "") + std::to_string(mask);
    }
    const ToolRun noted = runTool({"hint", "--cells", cells, "--notes", notes});
    EXPECT_EQ(noted.Status, 0) << noted.Err;
    EXPECT_TRUE(linesStartingWith(noted.Out, "eliminate 54 3").empty()) << noted.Out;
    // In turn: too few masks, one mask too many, a first mask of 512 or more when nine notes reach
    // 511 at most, and 81 empty fields.
    for (const std::string &bad :
         {std::string("1,2,3"), notes + ",0", "512" + notes.substr(1), std::string(80, ',')}) {
        EXPECT_EQ(runTool({"hint", "--cells", cells, "--notes", bad}).Status, 2) << bad;
    }
}

// Each step of the path, carried out on the board, keeps it on its solution and ends there.
TEST(HintCommand, PathLeadsStepByStepToTheSolution)
{
    const ToolRun run = runTool({"hint", "--cells", Beyond, "--path"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    BoardDigits digits{};
    for (int cell = 0; cell < 81; ++cell)
        digits[cell] = static_cast<std::int8_t>(Beyond[cell] - '0');
    CExactSolver exact;
    exact.Load(digits);
    // With a single solution every placement of the path is right or wrong without doubt. The
    // count also comes before Solution is read.
    ASSERT_EQ(exact.CountSolutions(), 1);
    const auto solution = [&](int cell) { return int(exact.Solution()[cell]); };
    // This stream hides the helper function lines within the test.
    std::istringstream lines(run.Out);
    std::string word;
    int techniques = 0;
    int placed = 0;
    double hardest = 0;
    // Reads word by word and acts on three keywords. The other lines, such as cells and units,
    // fall through a word at a time.
    while (lines >> word) {
        if (word == "technique") {
            int family = 0;
            std::string name, rated;
            double rating = 0;
            // Takes the rest of a line such as "technique 4 direct-hidden-triple rating 2.5";
            // rated only swallows the word before the number.
            lines >> family >> name >> rated >> rating;
            hardest = std::max(hardest, rating);
            ++techniques;
        } else if (word == "place" || word == "eliminate") {
            int cell = 0, digit = 0;
            lines >> cell >> digit;
            if (word == "place") {
                EXPECT_EQ(digit, solution(cell));
                ++placed;
            } else {
                // Striking out the solution's own digit would lead the path away from the
                // solution, even if each placement up to then was right.
                EXPECT_NE(digit, solution(cell));
            }
        }
    }
    // Guards against a path that prints placements with hardly a technique line to explain them.
    EXPECT_GT(techniques, placed / 2);
    // One placement for each empty cell means that the path runs to the end of the board.
    EXPECT_EQ(placed, std::count(Beyond.begin(), Beyond.end(), '0'));
    EXPECT_DOUBLE_EQ(hardest, 7.1) << "the path's hardest step is the board's rating";
}

TEST(HintCommand, SaysSoWhenThereIsNoStep)
{
    const ToolRun unsolvable = runTool({"hint", "--cells", "55" + std::string(79, '0')});
    EXPECT_EQ(lines(unsolvable.Out), (std::vector<std::string>{"solutions 0", "technique 0 none"}));
    // The word after the cells is refused as a whole command line: status 2 and no hint for the
    // valid board in front of it.
    const ToolRun extra = runTool({"hint", "--cells", Classic, "solve"});
    EXPECT_EQ(extra.Status, 2);
    EXPECT_TRUE(extra.Out.empty());
    for (const std::vector<std::string> &args : {std::vector<std::string>{"hint"},
                                                 {"hint", "--cells"},
                                                 {"hint", "--cells", "123"},
                                                 {"hint", "--const", std::string(81, '0')}}) {
        EXPECT_EQ(runTool(args).Status, 2) << args.back();
    }
}

namespace {

// The family numbers a text lists between two words, in the order it lists them: "grades: 1
// hidden singles, 2 naked singles, ..." gives 1, 2, ...
std::vector<int> numbersBetween(const std::string &text, const std::string &from,
                                const std::string &to)
{
    const std::size_t start = text.find(from);
    // When the first text is not found, start is npos and this search finds nothing either, so the
    // check below returns an empty list.
    const std::size_t end = text.find(to, start);
    std::vector<int> numbers;
    if (start == std::string::npos || end == std::string::npos)
        return numbers;
    std::istringstream words(text.substr(start, end - start));
    for (std::string word; words >> word;) {
        // Only words made wholly of digits count. In "grades: 1 hidden singles, 2 naked" the label
        // and the names are dropped, and 1 and 2 remain.
        if (!word.empty() && std::all_of(word.begin(), word.end(), ::isdigit))
            numbers.push_back(std::stoi(word));
    }
    return numbers;
}

} // namespace

// The usage and the manual page name the same options of check, hint and generate and the same
// grade families, from hidden singles to search, as the engine numbers them.
TEST(ToolHelp, NamesTheOptionsAndGradeFamiliesAsTheManualPageDoes)
{
    const ToolRun help = runTool({"--help"});
    ASSERT_EQ(help.Status, 0) << help.Err;
    std::ifstream in(KELRO_MAN_PAGE);
    std::ostringstream text;
    text << in.rdbuf();
    std::string man = text.str();
    // Manual pages write a hyphen as a backslash and a minus sign. Only the backslash is erased,
    // which turns "\-\-path" into "--path"; the search then goes on from the minus sign that
    // stays.
    for (std::size_t at = man.find("\\-"); at != std::string::npos; at = man.find("\\-", at))
        man.erase(at, 1);
    for (const char *option : {"--notes", "--path", "--rating", "--by-rating"}) {
        EXPECT_NE(help.Out.find(option), std::string::npos) << option;
        EXPECT_NE(man.find(option), std::string::npos) << option;
    }
    std::vector<int> families;
    // Built from the engine's own constants, so a family added between the first and the last
    // fails the test until both texts list it in its place.
    for (int family = TechniqueHiddenSingle; family <= TechniqueSearch; ++family)
        families.push_back(family);
    EXPECT_EQ(numbersBetween(help.Out, "grades:", "; 0 without"), families) << help.Out;
    EXPECT_EQ(numbersBetween(man, "family of that step:", "A board without"), families);
    const std::string search = std::to_string(TechniqueSearch) + " needs search";
    EXPECT_NE(help.Out.find(search), std::string::npos);
    EXPECT_NE(man.find(search), std::string::npos);
}
