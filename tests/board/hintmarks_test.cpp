// What a hint draws on the board, pixel by pixel, from steps made by hand: the candidates a step
// removes struck out in their own colour with and without the player's notes, the candidates it
// uses on their colour, and the links of a chain, solid or dashed, pointing the way of the
// reasoning. Runs at ratio 1 and on the scaled screens.

#include "boardfixture.h"

#include "board/boardmarks.h"
#include "board/solvwnd.h"
#include "resources/steptexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

constexpr QSize BoardSize(560, 560); // cells of 60 window pixels from (10, 10)

bool near(COLORREF a, COLORREF b)
{
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 48)
            return false;
    }
    return true;
}

class HintMarksTest : public BoardTest
{
protected:
    int Device(int logical) const { return int(std::lround(logical * Ratio())); }
    qreal Ratio() const { return const_cast<HintMarksTest *>(this)->Board().devicePixelRatioF(); }

    // The interior of the cell between its lines, cut into thirds of device pixels: the place of
    // the note of `digit`.
    QRect Place(int cell, int digit)
    {
        const int c = Board().GetCellSize();
        const QPoint origin = Board().GetOrigin();
        const int column = cell % 9;
        const int row = cell / 9;
        const int x0 = origin.x() + column * c;
        const int y0 = origin.y() + row * c;
        const int left = Device(x0 + 1 + (column % 3 == 0 ? 1 : 0));
        const int top = Device(y0 + 1 + (row % 3 == 0 ? 1 : 0));
        const int width = Device(x0 + c - (column % 3 == 2 ? 1 : 0)) - left;
        const int height = Device(y0 + c - (row % 3 == 2 ? 1 : 0)) - top;
        const int i = (digit - 1) % 3;
        const int j = (digit - 1) / 3;
        return QRect(QPoint(left + i * width / 3, top + j * height / 3),
                     QPoint(left + (i + 1) * width / 3 - 1, top + (j + 1) * height / 3 - 1));
    }

    static int Count(const QImage &shot, const QRect &area, COLORREF color)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += fromQColor(shot.pixelColor(x, y)) == color ? 1 : 0;
        }
        return count;
    }

    void Show(const SolvingStep &step) { Board().ShowMarks(MarksOfStep(step, Map(), NoteMasks{})); }
};

// Cell 2 keeps 3 to 9 beside the givens 1 and 2; the step uses the 5 of cell 20 and removes the 5
// of cell 2.
SolvingStep RemovingStep()
{
    SolvingStep step;
    step.Pattern = PatternPointing;
    step.Digits = digitBit(5);
    step.Cells = {20};
    step.Candidates = {{20, 5}};
    step.Eliminations = {{2, 5}};
    return step;
}

TEST_F(HintMarksTest, RemovedCandidateIsStruckOutInItsColourWithAndWithoutNotes)
{
    const std::string cells = "12" + std::string(79, '.');
    for (const bool notes : {false, true}) {
        SCOPED_TRACE(notes ? "with notes" : "without notes");
        // The same 5 as an ordinary note, for the ink of the digit alone.
        Open<CSolvWnd>(cells, BoardSize);
        Map().FillNotesFromCandidates();
        ApplySettings();
        const QRect struck = Place(2, 5);
        const int digitInk = Count(Shot(), struck, theSettings.NoteNumber);
        ASSERT_GT(digitInk, 0);
        if (!notes)
            Open<CSolvWnd>(cells, BoardSize);

        Show(RemovingStep());
        const QImage shot = Shot();
        EXPECT_EQ(Count(shot, struck, theSettings.NoteNumber), 0) << "not an ordinary note";
        // The digit in the colour, and a stroke across it longer than a third of the place.
        EXPECT_GE(Count(shot, struck, theSettings.HintRemoved), digitInk + struck.width() / 3);
        for (const int other : {3, 4, 6, 9}) {
            EXPECT_GT(Count(shot, Place(2, other), theSettings.NoteNumber), 0) << other;
            EXPECT_EQ(Count(shot, Place(2, other), theSettings.HintRemoved), 0) << other;
        }
        const QRect used = Place(20, 5);
        EXPECT_GT(Count(shot, used, theSettings.HintCandidate), used.width() * used.height() / 2)
            << "the candidate the step uses stands on its colour";
        EXPECT_EQ(Count(shot, Place(20, 4), theSettings.HintCandidate), 0);
    }
}

// r2c2 5 = r2c5 5 - r6c5 5: a strong link along row 2, then a weak one down column 5. The
// links stand in for the chain of a technique the step engine may not know yet.
SolvingStep ChainStep()
{
    SolvingStep step;
    step.Pattern = PatternTrial;
    step.DeadEndDigits = digitBit(5);
    step.Links = {{{10, 5}, {13, 5}, LinkKind::Strong, 0}, {{13, 5}, {49, 5}, LinkKind::Weak, 0}};
    step.Eliminations = {{76, 5}};
    return step;
}

class ChainTest : public HintMarksTest
{
protected:
    ChainTest()
    {
        Open<CSolvWnd>(std::string(81, '.'), BoardSize);
        Clean = Shot();
        Show(ChainStep());
    }

    // Along a line between two candidates of the same row or column: at each step, whether the
    // link's colour is within a pixel or two of the line, and how wide its ink is across it.
    struct Across
    {
        bool Inked;
        int Width;
    };
    std::vector<Across> Along(const QImage &shot, int fromCell, int toCell, int digit)
    {
        const QPoint from = Place(fromCell, digit).center();
        const QPoint to = Place(toCell, digit).center();
        const bool horizontal = from.y() == to.y();
        const int length = horizontal ? to.x() - from.x() : to.y() - from.y();
        const int reach = Place(fromCell, digit).width() / 2;
        std::vector<Across> steps;
        for (int t = 0; t <= length; ++t) {
            Across across{false, 0};
            for (int d = -reach; d <= reach; ++d) {
                const QPoint p = horizontal ? QPoint(from.x() + t, from.y() + d)
                                            : QPoint(from.x() + d, from.y() + t);
                const bool ink = near(fromQColor(shot.pixelColor(p)), theSettings.HintCandidate);
                across.Width += ink ? 1 : 0;
                across.Inked = across.Inked || (ink && std::abs(d) <= 1 + int(Ratio()));
            }
            steps.push_back(across);
        }
        return steps;
    }

    QImage Clean;
};

TEST_F(ChainTest, StrongLinkIsSolidAndWeakLinkDashedOutsideTheirLabels)
{
    const QImage shot = Shot();
    const int place = Place(10, 5).width();
    const auto gaps = [&](const std::vector<Across> &steps) {
        // Between the digits, leaving out the label at the middle.
        int count = 0;
        const int middle = int(steps.size()) / 2;
        for (int t = place; t < int(steps.size()) - place; ++t) {
            if (std::abs(t - middle) > place && !steps[size_t(t)].Inked &&
                steps[size_t(t - 1)].Inked)
                ++count;
        }
        return count;
    };
    const std::vector<Across> strong = Along(shot, 10, 13, 5);
    const std::vector<Across> weak = Along(shot, 13, 49, 5);
    EXPECT_EQ(gaps(strong), 0);
    EXPECT_GE(gaps(weak), 4);
    // Each link carries a label at its middle, wider than its line.
    EXPECT_GT(strong[strong.size() / 2].Width, 2 * Device(2));
    EXPECT_GT(weak[weak.size() / 2].Width, 2 * Device(2));
}

TEST_F(ChainTest, ArrowheadsPointFromEachCandidateToTheNext)
{
    const QImage shot = Shot();
    for (const auto &[from, to] : {std::pair{10, 13}, std::pair{13, 49}}) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        // Between the squares of the two candidates.
        const std::vector<Across> steps = Along(shot, from, to, 5);
        const int square = Place(from, 5).height() / 2 + 1;
        int first = square;
        while (first < int(steps.size()) && steps[size_t(first)].Width == 0)
            ++first;
        int last = int(steps.size()) - 1 - square;
        while (last > first && steps[size_t(last)].Width == 0)
            --last;
        ASSERT_LT(first + 8, last);
        // The widest ink of the first and the last sixth of the line.
        const int sixth = (last - first) / 6;
        const auto widest = [&](int from, int to) {
            int width = 0;
            for (int t = from; t <= to; ++t)
                width = std::max(width, steps[size_t(t)].Width);
            return width;
        };
        const int tail = widest(first, first + sixth);
        const int head = widest(last - sixth, last);
        EXPECT_GT(head, 2 * tail) << "the head is at the end, the shaft at the start";
    }
}

TEST_F(ChainTest, LinesLeaveWithTheMarksAndSurviveCellsDrawnAgain)
{
    const QImage shown = Shot();
    Board().ClearMarks();
    EXPECT_EQ(Shot(), Clean) << "nothing of the lines stays, over cells or grid lines";
    Show(ChainStep());
    EXPECT_EQ(Shot(), shown);

    // The cursor passes over a cell the strong link crosses; drawn again, it looks as before.
    Press(Qt::Key_Right);
    MoveCursorTo(11);
    MoveCursorTo(0);
    const int c = Board().GetCellSize();
    const QPoint origin = Board().GetOrigin();
    const QRect crossed(QPoint(Device(origin.x() + 2 * c), Device(origin.y() + c)),
                        QPoint(Device(origin.x() + 3 * c) - 1, Device(origin.y() + 2 * c) - 1));
    EXPECT_EQ(Shot().copy(crossed), shown.copy(crossed));
}

// Down column 5 with the 7s and back up with the 1s, whose notes stand one above the other: the
// second link bows aside instead of hiding under the first.
TEST_F(HintMarksTest, LinksOverOneLineBowApart)
{
    Open<CSolvWnd>(std::string(81, '.'), BoardSize);
    SolvingStep step;
    step.Pattern = PatternTrial;
    step.Links = {{{4, 7}, {67, 7}, LinkKind::Strong, 0}, {{67, 1}, {40, 1}, LinkKind::Weak, 0}};
    Show(step);
    const QImage shot = Shot();
    const QRect up = Place(67, 1);
    const int x = up.center().x();
    const int y = (up.center().y() + Place(40, 1).center().y()) / 2;
    const auto inked = [&](int from, int to) {
        for (int at = from; at <= to; ++at) {
            if (near(fromQColor(shot.pixelColor(at, y)), theSettings.HintCandidate))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(inked(x - 1, x + 1)) << "the first link, straight";
    EXPECT_TRUE(inked(x - 2 * up.width(), x - up.width() / 2)) << "the second, aside";
}

// Each chain numbers its links from 1: a link that opens a second chain carries the 1 it carries
// alone, one that goes on with the first chain a 2.
TEST_F(HintMarksTest, LinksAreNumberedFromOneInEachChain)
{
    Open<CSolvWnd>(std::string(81, '.'), BoardSize);
    const StepLink first{{0, 1}, {3, 1}, LinkKind::Strong, 0};
    StepLink second{{36, 2}, {39, 2}, LinkKind::Weak, 0}; // along row 5, away from the first
    const auto labelOfSecond = [&](const std::vector<StepLink> &links) {
        SolvingStep step;
        step.Pattern = PatternTrial;
        step.Links = links;
        Show(step);
        const QPoint middle = (Place(36, 2).center() + Place(39, 2).center()) / 2;
        const int reach = Place(36, 2).height() / 2;
        return Shot().copy(QRect(middle - QPoint(reach, reach), middle + QPoint(reach, reach)));
    };
    const QImage alone = labelOfSecond({second});
    const QImage goesOn = labelOfSecond({first, second});
    second.Branch = 1;
    const QImage opensAnother = labelOfSecond({first, second});
    EXPECT_EQ(opensAnother, alone);
    EXPECT_NE(goesOn, alone);
}

// The pane lists the links as the board numbers them: from 1 in each chain, strong links as "if
// not, then", weak ones as "if, then not".
TEST(StepDetails, ListsTheLinksOfEachChainInOrder)
{
    SolvingStep step = ChainStep();
    EXPECT_EQ(StepDetails(step).section(u'\n', 1),
              QStringLiteral("1. 2行2列が 5 でなければ、2行5列は 5\n"
                             "2. 2行5列が 5 なら、6行5列は 5 ではない"));
    step.Links.push_back({{49, 5}, {76, 7}, LinkKind::Strong, 1});
    EXPECT_EQ(StepDetails(step).section(u'\n', 1),
              QStringLiteral("連鎖1:\n"
                             "1. 2行2列が 5 でなければ、2行5列は 5\n"
                             "2. 2行5列が 5 なら、6行5列は 5 ではない\n"
                             "連鎖2:\n"
                             "1. 6行5列が 5 でなければ、9行5列は 7"));
}

} // namespace
