// Digits keep their bold at every size and pixel density: the share of a cell that a digit
// inks is the same in a small and in a large board. Runs at ratio 1 and on the scaled screens.

#include "boardfixture.h"

#include "board/solvwnd.h"

#include <QColor>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The share of dark device pixels in a cell's interior, away from the grid lines.
double inkShare(const QImage &shot, const QRect &interior)
{
    int ink = 0;
    for (int y = interior.top(); y <= interior.bottom(); ++y) {
        for (int x = interior.left(); x <= interior.right(); ++x)
            ink += qGray(shot.pixel(x, y)) < 128 ? 1 : 0;
    }
    return double(ink) / double(interior.width() * interior.height());
}

class DigitWeightTest : public BoardTest
{
protected:
    // A given 8 in the top-left cell of a board whose cells are `cellSize` window pixels.
    double InkOfEight(int cellSize)
    {
        theSettings.BackGround = 0xFFFFFF;
        theSettings.ConstNumber = 0x000000;
        const int side = 9 * cellSize + 20;
        Open<CSolvWnd>("8" + std::string(80, '.'), QSize(side, side));
        EXPECT_EQ(Board().GetCellSize(), cellSize);
        const qreal ratio = Board().devicePixelRatioF();
        const QPoint origin = Board().GetOrigin();
        // Inset in proportion, so that both sizes measure the same part of the cell.
        const int inset = cellSize / 10;
        const QRect cell(int(std::lround((origin.x() + inset) * ratio)),
                         int(std::lround((origin.y() + inset) * ratio)),
                         int(std::lround((cellSize - 2 * inset) * ratio)),
                         int(std::lround((cellSize - 2 * inset) * ratio)));
        return inkShare(Shot(), cell);
    }
};

TEST_F(DigitWeightTest, DigitInksTheSameShareOfItsCellAt40And120Pixels)
{
    const double small = InkOfEight(40);
    const double large = InkOfEight(120);
    EXPECT_GT(small, 0.08) << "a bold digit";
    EXPECT_NEAR(large / small, 1.0, 0.12) << "40 px: " << small << ", 120 px: " << large;
}

} // namespace
