// kelro-tool pdf checked with the tools a user would use on its output: pdfinfo, pdftotext and
// pdftoppm from poppler.
#include "board/boardprint.h"
#include "board/printdocument.h"
#include "collection/collectionfile.h"
#include "collection/kelroinfo.h"
#include "model/cp932.h"
#include "tests/testfolder.h"
#include "tests/tools/toolrunner.h"
#include "toolkit/fonts.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string Samples = KELRO_SAMPLES_DIR;
constexpr double PdfDpi = 1200; // QPdfWriter's default resolution
// Lengths laid out at PdfDpi shrink by 150 / 1200 = 1/8 on the way to pixels of the rendered
// image.
constexpr double RenderDpi = 150;

// A rendered page in grey levels, 0 black to 255 white.
struct GreyImage
{
    // A width of 0 marks an image that could not be read. Tests assert on it before they look at
    // pixels, because At does not check its coordinates.
    int Width = 0;
    int Height = 0;
    std::vector<unsigned char> Pixels;
    int At(int x, int y) const
    {
        return Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)];
    }
};

// Reads the binary form of PGM: a text header, then one byte for each pixel, row by row. A missing
// or cut-off file or another format gives an empty image.
GreyImage readPgm(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    GreyImage image;
    in >> magic >> image.Width >> image.Height >> maxValue;
    // Extraction stops in front of the single whitespace byte that ends the header. Without this
    // get the picture would be shifted by one pixel.
    in.get();
    image.Pixels.resize(std::size_t(image.Width) * std::size_t(image.Height));
    in.read(reinterpret_cast<char *>(image.Pixels.data()), std::streamsize(image.Pixels.size()));
    if (magic != "P5" || !in)
        image = GreyImage{};
    return image;
}

class PdfExport : public testing::Test
{
protected:
    void SetUp() override { folder = MakeTestFolder("kelro-pdf-"); }
    void TearDown() override { fs::remove_all(folder); }

    std::string path(const std::string &name) const { return (folder / name).string(); }

    // Writes the PDF and returns its path; fails the test when the tool fails.
    std::string exportPdf(const std::string &collection, std::vector<std::string> options = {})
    {
        // The name is the same for every export, so a second export in one test replaces the first
        // PDF. Render or read a file before exporting again.
        const std::string out = path("out.pdf");
        std::vector<std::string> args{"pdf", collection, out};
        args.insert(args.end(), options.begin(), options.end());
        const ToolRun run = runTool(args);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a string. The test goes on with the path even after a failed
        // export.
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Err, "");
        return out;
    }

    static int pageCount(const std::string &pdf)
    {
        const ToolRun info = runProgram("pdfinfo", {pdf});
        // pdfinfo writes "Pages:" and the count after blanks on a line of its own.
        const std::size_t label = info.Out.find("Pages:");
        if (label == std::string::npos)
            return -1;
        std::istringstream rest(info.Out.substr(label + 6));
        int pages = -1;
        rest >> pages;
        return pages;
    }

    // page counts from 1 here, as in pdftoppm, whereas renderedSquare counts from 0. With
    // -singlefile no page number is added to the name, so the picture is found at the prefix plus
    // .pgm.
    GreyImage render(const std::string &pdf, int page)
    {
        const std::string prefix = path("page");
        const ToolRun run = runProgram(
            "pdftoppm", {"-gray", "-r", std::to_string(int(RenderDpi)), "-f", std::to_string(page),
                         "-l", std::to_string(page), "-singlefile", pdf, prefix});
        EXPECT_EQ(run.Status, 0) << run.Err;
        return readPgm(prefix + ".pgm");
    }

    // A collection of one board: givens in the top row, one entry of the player in the centre and
    // a note in the last cell.
    std::string oneBoardCollection()
    {
        CKelroArc arc;
        std::unique_ptr<CKelro> entry = CKelro::Create();
        CKelroMap &board = *entry->GetMap();
        for (int cell = 0; cell < 9; ++cell) {
            board.SetNumber(cell, cell + 1);
            board.SetConst(cell, 1);
        }
        board.SetNumber(Entry, 4);
        board.Recalc();
        board.SetNotes(Noted, 1 << 4); // a small 5 in the middle of the cell
        entry->GetInfo()->Comment = Utf8ToCp932("一行目だけ");
        arc.Append(std::move(entry));
        const std::string file = path("one.kelro");
        EXPECT_EQ(WriteCollectionFile(arc, file, BoardSaveMode::SaveAll), FileResult::Ok);
        return file;
    }
    static constexpr int Entry = 9 * 4 + 4; // the centre cell
    static constexpr int Noted = 80;

    fs::path folder;
};

// The square of the first board of a page in the pixels of a rendered page.
QRectF renderedSquare(const PrintJob &job, int page)
{
    // Places the board with the program's own layout code, so the tests follow a change of margins
    // or spacing. The job needs the right number of boards and the right options, while the boards
    // themselves may be blank.
    const CPrintDocument document(job);
    const QPageLayout layout = PrintPageLayout(job.Options.Paper);
    const QRect paint = layout.paintRectPixels(int(PdfDpi));
    // The squares are measured from the corner of the printable area, which is why the left and
    // top of paint are added before scaling. A board 400 units into an area that starts at 600
    // lands on pixel (600 + 400) / 8 = 125.
    const QRectF square = document.BoardSquares(page, paint.size(), PdfDpi).front();
    const double scale = RenderDpi / PdfDpi;
    return QRectF((paint.left() + square.left()) * scale, (paint.top() + square.top()) * scale,
                  square.width() * scale, square.height() * scale);
}

// Dark runs along a line of pixels: their centres and widths.
struct DarkRun
{
    double Centre;
    int Width;
};
std::vector<DarkRun> darkRuns(const GreyImage &image, int fixed, int from, int to, bool horizontal)
{
    std::vector<DarkRun> runs;
    int start = -1;
    // One step past the end closes a run that touches the last pixel. The test of i against to
    // comes first, so the pixel beyond is not read.
    for (int i = from; i <= to + 1; ++i) {
        const bool dark = i <= to && (horizontal ? image.At(i, fixed) : image.At(fixed, i)) < 128;
        if (dark && start < 0)
            start = i;
        if (!dark && start >= 0) {
            // i is the first light pixel after the run: dark pixels 10 to 13 are closed at i = 14
            // and give centre 11.5 and width 4.
            runs.push_back({(start + i - 1) / 2.0, i - start});
            start = -1;
        }
    }
    return runs;
}

// Samples only the middle half of the cell in both directions, which keeps the grid lines out of
// the answer. With cells 90 pixels wide, cell 40 is in column 4 and is sampled for 45 pixels from
// 4.25 * 90 = 382 on, counted from the left of the square.
bool cellHasInk(const GreyImage &image, const QRectF &square, int cell)
{
    const double side = square.width() / 9;
    const int left = int(square.left() + (cell % 9 + 0.25) * side);
    const int top = int(square.top() + (cell / 9 + 0.25) * side);
    for (int y = top; y < top + int(side / 2); ++y) {
        for (int x = left; x < left + int(side / 2); ++x) {
            if (image.At(x, y) < 160)
                return true;
        }
    }
    return false;
}

TEST_F(PdfExport, TextHoldsEveryBoardNumberAndComment)
{
    const std::string pdf = exportPdf(Samples + "/chukyu.kelro", {"--per-page", "6", "--info"});
    const ToolRun text = runProgram("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    ASSERT_EQ(text.Status, 0) << text.Err;
    const CollectionRead read =
        ReadCollectionFile(Samples + "/chukyu.kelro", BoardSaveMode::SaveAll);
    ASSERT_EQ(read.Result, FileResult::Ok);
    for (const CKelro *entry = read.Arc->GetFirst(); entry; entry = entry->GetNext()) {
        const std::string number = "第" + std::to_string(entry->GetPosition()) + "問";
        EXPECT_NE(text.Out.find(number), std::string::npos) << number;
        // The comment is held in CP932 while pdftotext was told to write UTF-8, so the bytes would
        // not match without the conversion.
        const std::string comment = Cp932ToUtf8(entry->GetInfo()->Comment);
        EXPECT_NE(text.Out.find(comment), std::string::npos) << comment;
    }
    EXPECT_NE(text.Out.find("ケルロ 中級の問題集"), std::string::npos) << "the information header";
}

// Under an English environment the pages speak English: board numbers, the answers' heading and
// the notes on boards without one solution.
TEST_F(PdfExport, PagesOfAnEnglishEnvironmentAreEnglish)
{
    const char *saved = std::getenv("LANGUAGE");
    // Copied, because a later setenv may overwrite the text that getenv pointed to.
    const std::string before = saved ? saved : "";
    // Set before generate as well as before the export, since generate writes the comments and the
    // header into the collection in the language it runs under.
    setenv("LANGUAGE", "en", 1);
    const std::string collection = path("english.kelro");
    ASSERT_EQ(
        runTool({"generate", "--level", "1", "--count", "2", "--seed", "3", collection}).Status, 0);
    const ToolRun text = runProgram(
        "pdftotext", {"-enc", "UTF-8", exportPdf(collection, {"--answers", "--info"}), "-"});
    // Put back ahead of the ASSERT below, which would leave the function and carry English into
    // later tests.
    setenv("LANGUAGE", before.c_str(), 1);
    ASSERT_EQ(text.Status, 0) << text.Err;
    for (const char *expected :
         {"No. 1", "Beginner No. 1", "No. 2", "Answers", "Kelro Beginner collection"})
        EXPECT_NE(text.Out.find(expected), std::string::npos) << expected << " in " << text.Out;
    EXPECT_EQ(text.Out.find("第"), std::string::npos) << text.Out;
    EXPECT_EQ(text.Out.find("解答"), std::string::npos) << text.Out;
}

struct LayoutCase
{
    std::vector<std::string> Options;
    int Pages;
};

class PdfLayout : public PdfExport, public testing::WithParamInterface<LayoutCase>
{};

// Boards and answers fill separate pages, each rounded up. 30 boards at 4 to a page take 8 pages,
// the last with 2 boards; at 6 to a page with answers they take 5 + 3. The range 3-7 with answers
// gives 5 pages of one board and 1 of answers, and 29-40 is cut to the boards that exist, which
// gives 2.
TEST_P(PdfLayout, PageCountFollowsTheLayout)
{
    EXPECT_EQ(pageCount(exportPdf(Samples + "/shokyu.kelro", GetParam().Options)),
              GetParam().Pages);
}

// 30 boards; answers go twelve to a page.
INSTANTIATE_TEST_SUITE_P(Layouts, PdfLayout,
                         testing::Values(LayoutCase{{}, 30}, LayoutCase{{"--per-page", "2"}, 15},
                                         LayoutCase{{"--per-page", "4"}, 8},
                                         LayoutCase{{"--per-page", "6"}, 5},
                                         LayoutCase{{"--per-page", "6", "--answers"}, 8},
                                         LayoutCase{{"--range", "3-7", "--per-page", "4"}, 2},
                                         LayoutCase{{"--range", "3-7", "--answers"}, 6},
                                         LayoutCase{{"--range", "29-40"}, 2},
                                         LayoutCase{{"--paper", "letter", "--per-page", "6"}, 5}));

TEST_F(PdfExport, RenderedPageShowsTheGridWithThickBoxLines)
{
    const std::string pdf = exportPdf(oneBoardCollection());
    const GreyImage image = render(pdf, 1);
    ASSERT_GT(image.Width, 0);
    PrintJob job;
    job.Boards.resize(1);
    const QRectF square = renderedSquare(job, 0);
    const double cell = square.width() / 9;
    // Just inside the top of the fifth row and the left of the fifth column, clear of digits.
    const int y = int(square.top() + 4 * cell + cell * 0.08);
    const int x = int(square.left() + 4 * cell + cell * 0.08);
    const int margin = int(cell / 4);
    for (const bool horizontal : {true, false}) {
        const std::vector<DarkRun> runs = horizontal
                                              ? darkRuns(image, y, int(square.left()) - margin,
                                                         int(square.right()) + margin, true)
                                              : darkRuns(image, x, int(square.top()) - margin,
                                                         int(square.bottom()) + margin, false);
        // Nine cells have ten lines around them. This has to be an ASSERT, since the loop below
        // indexes ten runs.
        ASSERT_EQ(runs.size(), 10u) << (horizontal ? "across" : "down");
        const double start = horizontal ? square.left() : square.top();
        for (int i = 0; i < 10; ++i) {
            EXPECT_NEAR(runs[size_t(i)].Centre, start + i * cell, 2.0) << "line " << i;
            if (i % 3 == 0) {
                EXPECT_GE(runs[size_t(i)].Width, 2 * runs[1].Width) << "box line " << i;
            }
        }
    }
}

TEST_F(PdfExport, GivensArePrintedAndEntriesAndNotesOnlyWhenAskedFor)
{
    const std::string collection = oneBoardCollection();
    PrintJob job;
    job.Boards.resize(1);
    const QRectF square = renderedSquare(job, 0);
    for (const bool entries : {false, true}) {
        const std::string pdf =
            exportPdf(collection,
                      entries ? std::vector<std::string>{"--entries"} : std::vector<std::string>{});
        const GreyImage image = render(pdf, 1);
        ASSERT_GT(image.Width, 0);
        for (int cell = 0; cell < CellCount; ++cell) {
            // Cells 0 to 8 hold givens and are inked in both rounds, cells 40 and 80 only with
            // --entries. The other 70 have to stay blank, which also catches a digit printed in
            // the wrong cell.
            const bool inked = cell < 9 || (entries && (cell == Entry || cell == Noted));
            EXPECT_EQ(cellHasInk(image, square, cell), inked)
                << "cell " << cell << (entries ? " with entries" : " givens only");
        }
    }
}

TEST_F(PdfExport, AnswerPageFillsEveryCell)
{
    const std::string pdf = exportPdf(Samples + "/shokyu.kelro", {"--range", "1-1", "--answers"});
    ASSERT_EQ(pageCount(pdf), 2);
    const GreyImage image = render(pdf, 2);
    ASSERT_GT(image.Width, 0);
    PrintJob job;
    job.Boards.resize(1);
    // A single board has a second page only when answers are on. Its index is 1 for the page that
    // render calls 2.
    job.Options.Answers = true;
    const QRectF square = renderedSquare(job, 1);
    for (int cell = 0; cell < CellCount; ++cell)
        EXPECT_TRUE(cellHasInk(image, square, cell)) << "cell " << cell;
}

TEST_F(PdfExport, AnswersOfAProtectedCollectionNeedItsPassword)
{
    CollectionRead read = ReadCollectionFile(Samples + "/shokyu.kelro", BoardSaveMode::SaveAll);
    ASSERT_EQ(read.Result, FileResult::Ok);
    ASSERT_TRUE(read.Arc->SetPassword("abc"));
    const std::string file = path("locked.kelro");
    ASSERT_EQ(WriteCollectionFile(*read.Arc, file, BoardSaveMode::SaveAll), FileResult::Ok);
    const std::string out = path("locked.pdf");
    EXPECT_EQ(runTool({"pdf", file, out}).Status, 0) << "problems need no password";
    EXPECT_EQ(runTool({"pdf", file, out, "--answers"}, "abc\n").Status, 0);
    // Goes to a name that no run has used, because locked.pdf already exists and could not show
    // that nothing was written. The password differs from the right one in its last letter only.
    const ToolRun wrong = runTool({"pdf", file, path("wrong.pdf"), "--answers"}, "abd\n");
    EXPECT_EQ(wrong.Status, 1);
    EXPECT_NE(wrong.Err.find("password"), std::string::npos);
    EXPECT_FALSE(fs::exists(path("wrong.pdf")));
}

// Notes are the player's work: printed with the entries, small, each digit in its own ninth of
// the cell.
TEST(BoardPrint, NotesArePrintedSmallWithTheEntries)
{
    CKelroMap board;
    const int cell = 40;
    // Bit n - 1 stands for note n, so this is the mask 257 with the notes 1 and 9, which lie in
    // opposite corners of the cell.
    board.SetNotes(cell, 1 << 0 | 1 << 8);
    for (const bool entries : {false, true}) {
        QImage image(900, 900, QImage::Format_Grayscale8);
        image.fill(Qt::white);
        {
            // The block ends the painter's life before the pixels are read, so that drawing is
            // finished by then.
            QPainter painter(&image);
            PrintBoard(painter, QRectF(0, 0, 900, 900), PrintedCellsOf(board, entries),
                       ResolveFontFace(QStringLiteral("ＭＳ ゴシック")));
        }
        // Cells are 100 pixels wide, so cell 40 starts at (400, 400) and a ninth is about 33
        // pixels. Ninth 8 is sampled from 400 + 2 * 33 + 6 = 472 to 492, clear of its neighbours
        // and of the grid lines.
        const auto inkIn = [&](int ninth) {
            const int left = 400 + (ninth % 3) * 33 + 6;
            const int top = 400 + (ninth / 3) * 33 + 6;
            for (int y = top; y < top + 21; ++y) {
                for (int x = left; x < left + 21; ++x) {
                    if (qGray(image.pixel(x, y)) < 160)
                        return true;
                }
            }
            return false;
        };
        EXPECT_EQ(inkIn(0), entries) << "note 1";
        EXPECT_EQ(inkIn(8), entries) << "note 9";
        // Holds in both rounds: a note drawn at full size would spread into the middle ninth and
        // fail here.
        EXPECT_FALSE(inkIn(4)) << "no note 5";
    }
}

struct FailureCase
{
    std::vector<std::string> Args; // "IN" and "OUT" stand for a sample and a fresh output path
    // 2 for a command line the tool refuses, 1 for a valid one that it cannot carry out.
    int Status;
};

class PdfFailure : public PdfExport, public testing::WithParamInterface<FailureCase>
{};

TEST_P(PdfFailure, ReportsAndWritesNothing)
{
    std::vector<std::string> args{"pdf"};
    for (const std::string &word : GetParam().Args)
        args.push_back(word == "IN"    ? Samples + "/shokyu.kelro"
                       : word == "OUT" ? path("x.pdf")
                                       : word);
    const ToolRun run = runTool(args);
    EXPECT_EQ(run.Status, GetParam().Status);
    EXPECT_NE(run.Err, "");
    EXPECT_FALSE(fs::exists(path("x.pdf")));
}

// The range 31-40 is well formed but lies past the 30 boards of the sample, so it gives 1, while
// 7-3 runs backwards and gives 2.
INSTANTIATE_TEST_SUITE_P(Failures, PdfFailure,
                         testing::Values(FailureCase{{"IN"}, 2},
                                         FailureCase{{"IN", "OUT", "--per-page", "3"}, 2},
                                         FailureCase{{"IN", "OUT", "--range", "5"}, 2},
                                         FailureCase{{"IN", "OUT", "--range", "7-3"}, 2},
                                         FailureCase{{"IN", "OUT", "--bogus"}, 2},
                                         FailureCase{{"IN", "OUT", "--range", "31-40"}, 1},
                                         FailureCase{{"/nonexistent/none.kelro", "OUT"}, 1},
                                         FailureCase{{"IN", "/nonexistent/folder/x.pdf"}, 1}));

} // namespace
