// Files of board lines: read when the text rules find no board, written by the export.

#include "collection/boardlinefile.h"
#include "collection/collectionfile.h"
#include "tests/collection/collectiontestutil.h"
#include "tests/testfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// SolvedGrid with every third cell empty, as a line.
std::string puzzleLine()
{
    // SolvedGrid has 81 digits, so cells 0, 3, 6 and so on up to 78 become dots: 27 empty cells
    // and 54 givens.
    std::string line(SolvedGrid);
    for (std::size_t cell = 0; cell < line.size(); cell += 3)
        line[cell] = '.';
    return line;
}

const std::string Line = puzzleLine();
const std::string Solved(SolvedGrid);

class BoardLineFileTest : public testing::Test
{
protected:
    void SetUp() override { folder = MakeTestFolder("kelro-board-lines-"); }
    void TearDown() override { fs::remove_all(folder); }

    fs::path write(const std::string &bytes) const
    {
        const fs::path path = folder / "boards.txt";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before anything reads it. Binary mode keeps the line ends of the tests as they
        // are.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // The boards of the text file as "comment=line" in collection order, or the failure.
    std::vector<std::string> boardsOf(const std::string &bytes) const
    {
        const CollectionRead read = ReadTextFile(write(bytes));
        if (read.Result != FileResult::Ok)
            return {"(failed)"};
        std::vector<std::string> boards;
        for (const CKelro *entry = read.Arc->GetFirst(); entry; entry = entry->GetNext())
            boards.push_back(entry->GetInfo()->Comment + "=" + lineOf(*entry->GetMap()));
        return boards;
    }

    // Turns a board back into line form and checks on the way that the cells with a digit are the
    // givens and no others, so an empty cell carrying the given flag fails here too.
    static std::string lineOf(const CKelroMap &board)
    {
        std::string line;
        for (int cell = 0; cell < CellCount; ++cell) {
            const int digit = board.GetNumber(cell);
            EXPECT_EQ(board.IsConst(cell) != 0, digit != 0) << "cell " << cell;
            line += digit == 0 ? '.' : static_cast<char>('0' + digit);
        }
        return line;
    }

    fs::path folder;
};

TEST_F(BoardLineFileTest, EveryLineIsABoardWithItsComment)
{
    // Nine digits and 72 zeros, read back as 72 dots: a 0 is an empty cell just like a dot. The
    // text around it tries CRLF, blank lines, spaces on both sides of a comment kept as raw bytes,
    // and a last line without a newline.
    const std::string zeros = Solved.substr(0, 9) + std::string(72, '0');
    const std::string text =
        Line + "\r\n\n" + zeros + "  \x91\xe6\x82\x51\x96\xe2 \r\n  \n" + Solved;
    EXPECT_EQ(
        boardsOf(text),
        (std::vector<std::string>{
            "=" + Line, "\x91\xe6\x82\x51\x96\xe2=" + Solved.substr(0, 9) + std::string(72, '.'),
            "=" + Solved}));
}

TEST_F(BoardLineFileTest, BoardsReadFromLinesHaveNoRecordsAndTheFirstIsCurrent)
{
    const CollectionRead read = ReadTextFile(write(Line + "\n" + Solved + "\n"));
    ASSERT_EQ(read.Result, FileResult::Ok);
    ASSERT_EQ(read.Arc->GetCount(), 2);
    EXPECT_EQ(read.Arc->GetCurrent(), read.Arc->GetFirst());
    EXPECT_FALSE(read.Arc->GetFirst()->GetInfo()->HasRecord());
    EXPECT_EQ(read.Arc->GetFileInfo(), "");
}

TEST_F(BoardLineFileTest, AUtf8MarkBeforeTheFirstLineIsSkipped)
{
    EXPECT_EQ(boardsOf("\xEF\xBB\xBF" + Line + "\n"), std::vector<std::string>{"=" + Line});
}

TEST_F(BoardLineFileTest, OneLineThatIsNoBoardMeansNoBoards)
{
    for (const std::string &text : {
             Line + "\n" + "hello\n",
             "# boards\n" + Line + "\n",
             Line + "\n" + Line.substr(1) + "\n",
             std::string("\n \n"),
         }) {
        // An empty list, not "(failed)": the file could be read and holds no boards. Even the
        // well-formed line among the others is dropped, and a line of 80 characters is one too
        // short.
        EXPECT_EQ(boardsOf(text), std::vector<std::string>{}) << text;
    }
}

TEST_F(BoardLineFileTest, FilesTheTextRulesReadStayAsTheyWere)
{
    // A block board among board lines: the text rules find the block, and only that.
    std::string rows;
    for (int row = 0; row < 9; ++row)
        rows += Solved.substr(row * 9, 9) + "\n";
    EXPECT_EQ(boardsOf(Line + "\n$c\n>\n" + rows), std::vector<std::string>{"c=" + Solved});
    // An information line with board lines: no block, and the file is no board-line file.
    const CollectionRead read = ReadTextFile(write("*info\n" + Line + "\n"));
    ASSERT_EQ(read.Result, FileResult::Ok);
    EXPECT_EQ(read.Arc->GetCount(), 0);
    EXPECT_EQ(read.Arc->GetFileInfo(), "info");
}

TEST_F(BoardLineFileTest, WrittenLinesHoldTheGivensAndReadBackWithTheirComments)
{
    CKelroArc arc;
    std::unique_ptr<CKelro> first =
        CKelro::Create(std::make_unique<CKelroMap>(boardFromText(Line)));
    // Carriage return and line feed are each replaced by a space, giving two spaces, so the
    // comment stays on its board's line and is read back in that form.
    first->GetInfo()->Comment = "two\r\nlines";
    CKelroMap withEntries = boardFromText(Line);
    // Cells 0 and 3 are both empty in Line. The first gets a digit without the given flag, the
    // second the flag without a digit; both are written as dots, so the second line equals Line
    // again.
    withEntries.SetNumber(0, Solved[0] - '0'); // the player's digit is no given
    withEntries.SetConst(3, 1);                // neither is a "?" mark
    std::unique_ptr<CKelro> second = CKelro::Create(std::make_unique<CKelroMap>(withEntries));
    arc.Append(std::move(first));
    arc.Append(std::move(second));
    arc.Append(CKelro::Create());

    const std::string text = WriteBoardLines(arc);
    // A board without a comment gets no trailing space, and the empty third board is still
    // written, as 81 dots.
    EXPECT_EQ(text, Line + " two  lines\n" + Line + "\n" + std::string(81, '.') + "\n");
    EXPECT_EQ(boardsOf(text), (std::vector<std::string>{"two  lines=" + Line, "=" + Line,
                                                        "=" + std::string(81, '.')}));
}

TEST_F(BoardLineFileTest, LineFileIsWrittenToThePath)
{
    CKelroArc arc;
    arc.Append(CKelro::Create(std::make_unique<CKelroMap>(boardFromText(Line))));
    const fs::path path = folder / "out.txt";
    ASSERT_EQ(WriteBoardLineFile(arc, path), FileResult::Ok);
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), Line + "\n");
    // The parent folder does not exist; the writer does not create it but returns the failure as
    // its result.
    EXPECT_EQ(WriteBoardLineFile(arc, folder / "missing" / "out.txt"), FileResult::CannotWrite);
}

} // namespace
