#include "toolkit/bitmapdc.h"
#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

constexpr COLORREF White = 0xFFFFFF;
constexpr COLORREF Black = 0x000000;
constexpr COLORREF Red = 0x0000FF;
constexpr COLORREF Cyan = 0xFFFF00;

using Pixels = std::set<std::pair<int, int>>;

// Every pixel of the bitmap that is not white.
Pixels inked(const CBitmapDC &dc)
{
    Pixels pixels;
    for (int y = 0; y < dc.Height(); ++y) {
        for (int x = 0; x < dc.Width(); ++x) {
            if (dc.PixelAt(x, y) != White)
                pixels.insert({x, y});
        }
    }
    return pixels;
}

Pixels block(int left, int top, int right, int bottom)
{
    Pixels pixels;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            pixels.insert({x, y});
    }
    return pixels;
}

CBitmapDC whiteBitmap(int width, int height)
{
    CBitmapDC dc;
    dc.Create(width, height);
    dc.FillSolidRect(0, 0, width, height, White);
    return dc;
}

TEST(BitmapDrawing, ColoursKeepTheirByteLayout)
{
    CBitmapDC dc = whiteBitmap(4, 4);
    dc.FillSolidRect(0, 0, 1, 1, Red);
    dc.FillSolidRect(1, 0, 2, 1, 0x008000);
    EXPECT_EQ(dc.Image().pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(dc.Image().pixelColor(1, 0), QColor(0, 128, 0));
    EXPECT_EQ(dc.PixelAt(1, 0), 0x008000u);
}

TEST(BitmapDrawing, ShapesLandExactlyOnTheirPixels)
{
    struct Case
    {
        const char *what;
        int x1, y1, x2, y2, width; // width 0: a fill from (x1, y1) to (x2, y2), exclusive
        Pixels expected;
    } cases[] = {
        {"fill", 2, 3, 5, 6, 0, block(2, 3, 5, 6)},
        {"empty fill", 5, 5, 5, 9, 0, {}},
        {"1-pixel horizontal line leaves out its end", 1, 10, 8, 10, 1, block(1, 10, 8, 11)},
        {"drawn backwards", 8, 10, 1, 10, 1, block(2, 10, 9, 11)},
        {"1-pixel vertical line", 4, 2, 4, 12, 1, block(4, 2, 5, 12)},
        {"3-pixel line is centred and reaches one past its ends", 10, 2, 10, 20, 3,
         block(9, 1, 12, 22)},
        {"3-pixel horizontal line", 3, 15, 13, 15, 3, block(2, 14, 15, 17)},
    };
    for (const Case &c : cases) {
        CBitmapDC dc = whiteBitmap(30, 30);
        if (c.width == 0)
            dc.FillSolidRect(c.x1, c.y1, c.x2, c.y2, Black);
        else
            dc.DrawLine(c.x1, c.y1, c.x2, c.y2, c.width, Black);
        EXPECT_EQ(inked(dc), c.expected) << c.what;
    }
}

TEST(BitmapDrawing, FrameLiesAlongTheInsideOfItsRectangle)
{
    CBitmapDC dc = whiteBitmap(30, 30);
    dc.FrameRect(4, 5, 14, 13, 2, Black);
    Pixels expected = block(4, 5, 14, 13);
    for (const auto &pixel : block(6, 7, 12, 11))
        expected.erase(pixel);
    EXPECT_EQ(inked(dc), expected);
}

TEST(BitmapDrawing, HatchRisesToTheRightAndStaysInItsRectangle)
{
    CBitmapDC dc = whiteBitmap(40, 40);
    dc.HatchRect(10, 10, 30, 30, 5, 1, Black);
    const Pixels pixels = inked(dc);
    ASSERT_FALSE(pixels.empty());
    for (const auto &[x, y] : pixels)
        EXPECT_TRUE(x >= 10 && x < 30 && y >= 10 && y < 30) << x << "," << y;
    // Each line keeps x + y the same; five pixels apart, a row meets four of them.
    std::set<int> lines;
    for (const auto &[x, y] : pixels)
        lines.insert(x + y);
    int inRow = 0;
    for (int x = 10; x < 30; ++x)
        inRow += pixels.count({x, 20}) ? 1 : 0;
    EXPECT_EQ(inRow, 4);
    EXPECT_LE(lines.size(), 9u) << "diagonal lines, not a fill";
}

TEST(BitmapDrawing, HaloRingsTheGlyphsInItsColour)
{
    constexpr COLORREF Green = 0x008000;
    const auto pixelsOf = [](const CBitmapDC &dc, COLORREF color) {
        int count = 0;
        for (int y = 0; y < dc.Height(); ++y) {
            for (int x = 0; x < dc.Width(); ++x)
                count += dc.PixelAt(x, y) == color ? 1 : 0;
        }
        return count;
    };
    for (const bool halo : {false, true}) {
        CBitmapDC dc;
        dc.Create(40, 40);
        dc.FillSolidRect(0, 0, 40, 40, Red);
        dc.SelectFont(CreateFont(30, 700, "ＭＳ ゴシック"));
        dc.DrawTextCentered(0, 2, 40, 40, "5", Green, Red,
                            halo ? std::optional<COLORREF>(White) : std::nullopt);
        EXPECT_GT(pixelsOf(dc, Green), 20) << "the digit keeps its colour";
        if (halo)
            EXPECT_GT(pixelsOf(dc, White), 20);
        else
            EXPECT_EQ(pixelsOf(dc, White), 0);
    }
}

TEST(Colours, ContrastRatioFollowsTheGuidelines)
{
    EXPECT_NEAR(ContrastRatio(Black, White), 21.0, 0.01);
    EXPECT_NEAR(ContrastRatio(White, White), 1.0, 0.001);
    // The standard given digit on the standard contradiction fill hardly stands out.
    EXPECT_LT(ContrastRatio(0x008000, Red), 1.5);
    EXPECT_EQ(MoreContrasting(Red, White, Black), Black);
    EXPECT_EQ(MixColors(White, Black), 0x7F7F7Fu);
}

// The board's grid of a 400 x 300 window (cells of 31 pixels from (60, 10)): cell fills between
// the lines touch no line pixel.
TEST(BitmapDrawing, BoardGridLeavesRoomForCellFills)
{
    constexpr int cell = 31, ox = 60, oy = 10;
    CBitmapDC dc = whiteBitmap(400, 300);
    for (int i = 9; i >= 0; --i) {
        dc.DrawLine(ox, oy + i * cell, ox + 9 * cell, oy + i * cell, 1, Black);
        dc.DrawLine(ox + i * cell, oy, ox + i * cell, oy + 9 * cell, 1, Black);
    }
    for (int i : {9, 6, 3, 0}) {
        dc.DrawLine(ox, oy + i * cell, ox + 9 * cell, oy + i * cell, 3, Black);
        dc.DrawLine(ox + i * cell, oy, ox + i * cell, oy + 9 * cell, 3, Black);
    }
    const int row = 4;
    const int y = oy + row * cell + cell / 2;
    // Column 0 starts a box: its fill begins two pixels right of the line.
    EXPECT_EQ(dc.PixelAt(ox + 1, y), Black);
    EXPECT_EQ(dc.PixelAt(ox + 2, y), White);
    // Between columns 0 and 1 a 1-pixel line.
    EXPECT_EQ(dc.PixelAt(ox + cell - 1, y), White);
    EXPECT_EQ(dc.PixelAt(ox + cell, y), Black);
    EXPECT_EQ(dc.PixelAt(ox + cell + 1, y), White);
    // Column 2 ends a box: its fill stops one pixel short of the cell's right edge.
    EXPECT_EQ(dc.PixelAt(ox + 3 * cell - 2, y), White);
    EXPECT_EQ(dc.PixelAt(ox + 3 * cell - 1, y), Black);
    // The outer corners are closed.
    EXPECT_EQ(dc.PixelAt(ox - 1, oy - 1), Black);
    EXPECT_EQ(dc.PixelAt(ox + 9 * cell + 1, oy + 9 * cell + 1), Black);
}

TEST(BitmapDrawing, CentredTextPaintsItsCellBackgroundAndStaysInsideTheRectangle)
{
    CBitmapDC dc = whiteBitmap(80, 60);
    dc.SelectFont(CreateFont(23, 700, "ＭＳ ゴシック"));
    const QFontMetrics metrics(dc.Font());
    const int left = 20, top = 10, right = 51, bottom = 42;
    dc.DrawTextCentered(left, top, right, bottom, "5", Black, Cyan);

    const int width = metrics.horizontalAdvance("5");
    const int x = left + (right - left - width) / 2;
    EXPECT_EQ(dc.PixelAt(x, top), Cyan) << "the character cell starts at the top";
    EXPECT_EQ(dc.PixelAt(x - 1, top), White);
    EXPECT_EQ(dc.PixelAt(x + width, top), White);
    EXPECT_EQ(dc.PixelAt(x, top - 1), White);
    int dark = 0;
    for (const auto &[px, py] : inked(dc)) {
        EXPECT_TRUE(px >= left && px < right && py >= top && py < bottom) << px << "," << py;
        if (toQColor(dc.PixelAt(px, py)).lightness() < 80)
            ++dark;
    }
    EXPECT_GT(dark, 10) << "the digit itself is drawn";
}

TEST(BitmapDrawing, TextIsClippedToItsRectangle)
{
    CBitmapDC dc = whiteBitmap(60, 60);
    dc.SelectFont(CreateFont(40, 700, "ＭＳ ゴシック"));
    dc.DrawTextCentered(10, 10, 14, 20, "8", Black, Cyan);
    for (const auto &[x, y] : inked(dc))
        EXPECT_TRUE(x >= 10 && x < 14 && y >= 10 && y < 20) << x << "," << y;
}

TEST(BitmapDrawing, CopyTakesOnlyTheUpdateRectangle)
{
    CBitmapDC dc = whiteBitmap(20, 20);
    dc.FillSolidRect(0, 0, 20, 20, Red);
    QImage screen(20, 20, QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
        QPainter painter(&screen);
        dc.CopyTo(painter, QRect(5, 6, 4, 3));
    }
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 5 && x < 9 && y >= 6 && y < 9;
            EXPECT_EQ(screen.pixelColor(x, y), inside ? QColor(Qt::red) : QColor(Qt::white))
                << x << "," << y;
        }
    }
}

TEST(Fonts, GothicFaceFallsBackToAnInstalledOne)
{
    const QString face = ResolveFontFace("ＭＳ ゴシック");
    EXPECT_TRUE(QFontDatabase::hasFamily(face)) << face.toStdString();
    if (!QFontDatabase::hasFamily("ＭＳ ゴシック") && !QFontDatabase::hasFamily("MS Gothic") &&
        QFontDatabase::hasFamily("IPAGothic")) {
        EXPECT_EQ(face, "IPAGothic");
    }
    EXPECT_FALSE(ResolveFontFace("No Such Face At All").isEmpty());
}

TEST(Fonts, HeightIsTheCharacterCell)
{
    for (const int height : {8, 10, 23, 40}) {
        const QFont font = CreateFont(height, 700, "ＭＳ ゴシック");
        const int cell = QFontMetrics(font).height();
        EXPECT_LE(cell, height);
        EXPECT_GE(cell, height - 2) << height;
        EXPECT_EQ(font.weight(), QFont::Bold);
    }
}

} // namespace
