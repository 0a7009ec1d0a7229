// How the marks look: the check's mark under the cursor, the patterns that the mark-shapes
// setting adds to the colours, and givens that stay readable on the contradiction's fill.

#include "boardfixture.h"

#include "board/solvwnd.h"
#include "resources/commandids.h"

#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>

namespace {

// The solution without the 5 of cell 0 and the two 3s that see it (cells 1 and 72), still a
// puzzle with one solution: the player's 3 in cell 0 is wrong without repeating a digit.
constexpr int WrongCell = 0;
std::string WrongEntry()
{
    std::string cells = SolutionWithPlayerCells({0, 1, 72}, true);
    cells[WrongCell] = 'c';
    return cells;
}

// Row 0 holds two given 5s (a board without solution); the player's 6 in cell 9 repeats the 6 in
// cell 10; cell 20 is empty with no digit left for it.
const std::string Contradictions = "55......."
                                   "f6......."
                                   "12.34.78."
                                   "..9......" +
                                   std::string(45, '.');
constexpr int DeadCell = 20;

class MarksTest : public BoardTest
{
protected:
    // The colours of a cell's interior, pixel by pixel.
    std::map<COLORREF, int> ColoursOf(int cell)
    {
        const QImage image = Shot();
        const int c = Board().GetCellSize();
        const QPoint origin = Board().GetOrigin() + QPoint((cell % 9) * c, (cell / 9) * c);
        std::map<COLORREF, int> colours;
        for (int y = origin.y() + 2; y < origin.y() + c - 1; ++y) {
            for (int x = origin.x() + 2; x < origin.x() + c - 1; ++x)
                ++colours[fromQColor(image.pixelColor(x, y))];
        }
        return colours;
    }
    static int Share(const std::map<COLORREF, int> &colours, COLORREF colour)
    {
        const auto found = colours.find(colour);
        return found == colours.end() ? 0 : found->second;
    }
};

TEST_F(MarksTest, WrongEntryKeepsItsMarkUnderTheCursorWhichBecomesAFrame)
{
    auto *board = Open<CSolvWnd>(WrongEntry());
    board->MarkMistakes();
    ASSERT_TRUE(board->GetMarks().Mistakes[WrongCell]);
    MoveCursorTo(WrongCell);
    const std::map<COLORREF, int> colours = ColoursOf(WrongCell);
    EXPECT_GT(Share(colours, theSettings.DuplicateNum), 100) << "the mark's fill stays";
    EXPECT_GT(Share(colours, theSettings.CursorPos), 40) << "the cursor is its frame";
    // Away from a mark the cursor fills its cell as before.
    MoveCursorTo(2);
    EXPECT_EQ(Background(2), theSettings.CursorPos);
    EXPECT_EQ(Share(ColoursOf(WrongCell), theSettings.CursorPos), 0);
}

struct SchemeCase
{
    const char *Name;
    const std::array<COLORREF, ColorCount> &Colours;
};

TEST_F(MarksTest, ShapesAddAPatternToEachMarkThatShowsInGreyInEveryPreset)
{
    struct Case
    {
        const char *Mark;
        int Cell;
        bool Check; // the mark is the check's
    };
    const Case cases[] = {
        {"duplicated given", 0, false},
        {"duplicated entry", 9, false},
        {"dead end", DeadCell, false},
        {"wrong entry", WrongCell, true},
    };
    const SchemeCase schemes[] = {
        {"standard", DefaultColors}, {"dark", DarkColors}, {"colour-blind", ColorBlindColors}};
    for (const SchemeCase &scheme : schemes) {
        for (const Case &c : cases) {
            std::map<COLORREF, int> seen[2];
            for (const int shapes : {0, 1}) {
                theSettings = CSettings();
                for (int i = 0; i < ColorCount; ++i)
                    theSettings.SetColor(i, scheme.Colours[size_t(i)]);
                theSettings.MarkShapes = shapes;
                auto *board = Open<CSolvWnd>(c.Check ? WrongEntry() : Contradictions);
                if (c.Check)
                    board->MarkMistakes();
                seen[shapes] = ColoursOf(c.Cell);
            }
            // The pattern's ink: the colour that the setting adds most of.
            COLORREF ink = 0;
            int added = 0;
            for (const auto &[colour, count] : seen[1]) {
                const int gain = count - Share(seen[0], colour);
                if (gain > added) {
                    ink = colour;
                    added = gain;
                }
            }
            const std::string what = std::string(scheme.Name) + ", " + c.Mark;
            EXPECT_GT(added, 40) << what;
            // In grey the pattern stays far from the fill it lies on.
            const int fill = qGray(toQColor(theSettings.DuplicateNum).rgb());
            EXPECT_GT(std::abs(qGray(toQColor(ink).rgb()) - fill), 60) << what;
        }
    }
    // A cell without a mark gets no pattern.
    theSettings = CSettings();
    theSettings.MarkShapes = 1;
    Open<CSolvWnd>(Contradictions);
    EXPECT_EQ(ColoursOf(30).size(), 1u);
}

TEST_F(MarksTest, DuplicatesAndDeadEndsAreToldApartByTheirPatterns)
{
    theSettings.MarkShapes = 1;
    Open<CSolvWnd>(Contradictions);
    const QImage image = Shot();
    const int c = Board().GetCellSize();
    const auto at = [&](int cell, int dx, int dy) {
        const QPoint origin = Board().GetOrigin() + QPoint((cell % 9) * c, (cell / 9) * c);
        return fromQColor(image.pixelColor(origin.x() + dx, origin.y() + dy));
    };
    // A duplicate's frame runs along its cell's inside; a dead end's hatch leaves gaps there.
    int duplicateEdge = 0;
    int deadEndEdge = 0;
    for (int d = 4; d < c - 4; ++d) {
        duplicateEdge += at(9, 3, d) == 0 ? 1 : 0;
        deadEndEdge += at(DeadCell, 3, d) == 0 ? 1 : 0;
    }
    EXPECT_EQ(duplicateEdge, c - 8);
    EXPECT_GT(deadEndEdge, 0);
    EXPECT_LT(deadEndEdge, (c - 8) / 2);
}

TEST_F(MarksTest, GivenOnTheContradictionFillIsRingedInTheBackgroundColour)
{
    Open<CSolvWnd>(Contradictions);
    ASSERT_EQ(Background(0), theSettings.DuplicateNum);
    // Green on red: the ring in the board's white.
    EXPECT_GT(Share(ColoursOf(0), theSettings.BackGround), 20);
    EXPECT_TRUE(HasInk(0, theSettings.ConstNumber)) << "the given keeps its colour";
    // Black on red reads well: no ring.
    ASSERT_EQ(Background(9), theSettings.DuplicateNum);
    EXPECT_EQ(Share(ColoursOf(9), theSettings.BackGround), 0);
}

} // namespace
