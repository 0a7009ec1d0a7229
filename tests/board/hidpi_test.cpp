// Runs in programs whose screen has a device pixel ratio other than 1 (see hidpi_*.cpp).

#include "boardfixture.h"

#include "board/solvwnd.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

constexpr COLORREF Ink = 0x123456;

int device(int logical, qreal ratio)
{
    return int(std::lround(logical * ratio));
}

struct LineRun
{
    int Start;
    int Length;
};

// The stretches of `color` along one row of device pixels.
std::vector<LineRun> runsAlongRow(const QImage &image, int y, COLORREF color)
{
    std::vector<LineRun> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (fromQColor(image.pixelColor(x, y)) != color)
            continue;
        if (!runs.empty() && runs.back().Start + runs.back().Length == x)
            ++runs.back().Length;
        else
            runs.push_back({x, 1});
    }
    return runs;
}

TEST_F(BoardTest, TheScreenReallyHasAnotherPixelDensity)
{
    Open<CSolvWnd>(std::string(81, '.'));
    EXPECT_NE(Board().devicePixelRatioF(), 1.0);
}

TEST_F(BoardTest, EveryDevicePixelIsExactlyOneOfTheColoursDrawn)
{
    theSettings.Frame = Ink;
    Open<CSolvWnd>(std::string(81, '.'));
    Press(Qt::Key_Right); // shows the cursor on cell 0
    const qreal ratio = Board().devicePixelRatioF();
    const QImage shot = Shot();
    ASSERT_EQ(shot.size(), QSize(device(400, ratio), device(300, ratio)));
    const std::set<COLORREF> drawn = {theSettings.BackGround, Ink, theSettings.CursorPos};
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            ASSERT_TRUE(drawn.contains(fromQColor(shot.pixelColor(x, y))))
                << "a blended pixel at " << x << "," << y;
        }
    }
}

TEST_F(BoardTest, GridLinesLandOnTheDevicePixelsOfTheirWindowPixels)
{
    theSettings.Frame = Ink;
    Open<CSolvWnd>(std::string(81, '.'));
    const qreal ratio = Board().devicePixelRatioF();
    const std::vector<LineRun> runs = runsAlongRow(Shot(), device(25, ratio), Ink);
    ASSERT_EQ(runs.size(), 10u);
    for (int k = 0; k <= 9; ++k) {
        const int line = 60 + 31 * k;
        const bool box = k % 3 == 0;
        const int from = device(box ? line - 1 : line, ratio);
        const int to = device(box ? line + 2 : line + 1, ratio);
        EXPECT_EQ(runs[size_t(k)].Start, from) << k;
        EXPECT_EQ(runs[size_t(k)].Length, to - from) << k;
    }
}

TEST_F(BoardTest, DigitsAreDrawnAtTheDeviceCharacterHeight)
{
    Open<CSolvWnd>("5" + std::string(80, '.'));
    const qreal ratio = Board().devicePixelRatioF();
    const QFontMetrics metrics(Board().GetFont());
    EXPECT_LE(metrics.height(), device(23, ratio));
    EXPECT_GE(metrics.height(), device(23, ratio) - 2);

    // The given 5 shows in its colour inside cell 0, in device pixels.
    const QImage shot = Shot();
    bool inked = false;
    for (int y = device(12, ratio); y < device(40, ratio); ++y) {
        for (int x = device(62, ratio); x < device(90, ratio); ++x)
            inked = inked || fromQColor(shot.pixelColor(x, y)) == theSettings.ConstNumber;
    }
    EXPECT_TRUE(inked);
}

// Cell 0 spans window pixels 60..91 and 10..41; its interior, between a box line and a thin
// line, is 62..90 by 12..40, cut into thirds of device pixels for the notes.
TEST_F(BoardTest, NotesLieInTheirThirdsOfTheCellInDevicePixels)
{
    theSettings.NoteNumber = Ink;
    Open<CSolvWnd>(std::string(81, '.'));
    Press(Qt::Key_Right);
    Press(Qt::Key_1, Qt::ControlModifier);
    Press(Qt::Key_9, Qt::ControlModifier);
    Press(Qt::Key_Right); // the cursor colour off cell 0
    const qreal ratio = Board().devicePixelRatioF();
    const int left = device(62, ratio);
    const int top = device(12, ratio);
    const int width = device(91, ratio) - left;
    const int height = device(41, ratio) - top;
    const QImage shot = Shot();
    int inFirst = 0;
    int inLast = 0;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const COLORREF pixel = fromQColor(shot.pixelColor(x, y));
            if (pixel == theSettings.BackGround)
                continue;
            const bool first = x < left + width / 3 && y < top + height / 3;
            const bool last = x >= left + 2 * width / 3 && y >= top + 2 * height / 3;
            ASSERT_TRUE(first || last) << "ink outside the notes' places at " << x << "," << y;
            inFirst += first && pixel == Ink;
            inLast += last && pixel == Ink;
        }
    }
    EXPECT_GT(inFirst, 0) << "the 1 in its own colour";
    EXPECT_GT(inLast, 0) << "the 9 in its own colour";
}

TEST_F(BoardTest, ClicksAreHitTestedInWindowPixels)
{
    Open<CSolvWnd>(std::string(81, '.'));
    Press(Qt::Key_Right);
    Click(QPoint(60 + 31 * 4 + 5, 10 + 31 * 2 + 5));
    EXPECT_EQ(Board().GetCursor(), 2 * 9 + 4);
}

} // namespace
