#include "toolkit/bitmapdc.h"

#include "toolkit/fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Stroke width of an outlined bold, as a share of the font's pixel size: about the stems that a
// bold face adds to its regular one.
constexpr qreal OutlineBoldShare = 0.045;
// Width of a halo on each side of the glyphs, as a share of the font's pixel size.
constexpr qreal HaloShare = 0.07;
// Qt's font engine thickens a face without a bold of its own only below this pixel size; there
// its hinted glyphs are sharper than an outline, above it the outline takes over.
constexpr int SyntheticBoldLimit = 64;

QRect rectLTRB(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

void CBitmapDC::Create(int width, int height)
{
    if (width <= 0 || height <= 0) {
        Picture = QImage();
        return;
    }
    Picture = QImage(width, height, QImage::Format_RGB32);
    Picture.fill(Qt::black);
}

void CBitmapDC::FillSolidRect(int left, int top, int right, int bottom, COLORREF color)
{
    if (Picture.isNull() || right <= left || bottom <= top)
        return;
    QPainter painter(&Picture);
    painter.fillRect(rectLTRB(left, top, right, bottom), toQColor(color));
}

void CBitmapDC::DrawLine(int x1, int y1, int x2, int y2, int width, COLORREF color)
{
    if (Picture.isNull())
        return;
    width = std::max(width, 1);
    const int half = width / 2;
    if (x1 == x2 || y1 == y2) {
        const int left = std::min(x1, x2);
        const int right = std::max(x1, x2);
        const int top = std::min(y1, y2);
        const int bottom = std::max(y1, y2);
        if (width == 1) {
            // Like a pen of the window system: the start point is drawn, the end point is not.
            if (y1 == y2 && x1 != x2) {
                const int from = x1 < x2 ? x1 : x2 + 1;
                FillSolidRect(from, y1, from + (right - left), y1 + 1, color);
            } else if (x1 == x2 && y1 != y2) {
                const int from = y1 < y2 ? y1 : y2 + 1;
                FillSolidRect(x1, from, x1 + 1, from + (bottom - top), color);
            }
            return;
        }
        FillSolidRect(left - half, top - half, right + half + 1, bottom + half + 1, color);
        return;
    }
    QPainter painter(&Picture);
    painter.setPen(QPen(toQColor(color), width, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(x1, y1, x2, y2);
}

void CBitmapDC::FrameRect(int left, int top, int right, int bottom, int width, COLORREF color)
{
    width = std::min({width, (right - left) / 2, (bottom - top) / 2});
    if (width <= 0)
        return;
    FillSolidRect(left, top, right, top + width, color);
    FillSolidRect(left, bottom - width, right, bottom, color);
    FillSolidRect(left, top + width, left + width, bottom - width, color);
    FillSolidRect(right - width, top + width, right, bottom - width, color);
}

void CBitmapDC::HatchRect(int left, int top, int right, int bottom, int spacing, int width,
                          COLORREF color)
{
    if (Picture.isNull() || right <= left || bottom <= top || spacing <= 0)
        return;
    QPainter painter(&Picture);
    painter.setClipRect(rectLTRB(left, top, right, bottom));
    painter.setPen(QPen(toQColor(color), std::max(width, 1), Qt::SolidLine, Qt::FlatCap));
    const int height = bottom - top;
    for (int x = left - height; x < right + width; x += spacing)
        painter.drawLine(x, bottom, x + height, top);
}

void CBitmapDC::SelectFont(const QFont &font)
{
    SelectedFont = font;
    const QFontInfo chosen(font);
    OutlineBold = font.weight() >= QFont::DemiBold && chosen.pixelSize() >= SyntheticBoldLimit &&
                  !HasRealBold(chosen.family());
    OutlineFont = font;
    OutlineFont.setWeight(QFont::Normal);
}

void CBitmapDC::DrawTextCentered(int left, int top, int right, int bottom, const QString &text,
                                 COLORREF textColor, COLORREF backColor,
                                 std::optional<COLORREF> halo)
{
    if (Picture.isNull() || right <= left || bottom <= top)
        return;
    const QFontMetrics metrics(OutlineBold ? OutlineFont : SelectedFont);
    const int textWidth = metrics.horizontalAdvance(text);
    const int x = left + (right - left - textWidth) / 2;
    QPainter painter(&Picture);
    painter.setClipRect(rectLTRB(left, top, right, bottom));
    painter.fillRect(QRect(x, top, textWidth, metrics.height()), toQColor(backColor));
    if (halo)
        drawHalo(painter, x, top + metrics.ascent(), text, *halo);
    if (OutlineBold) {
        drawOutlinedText(painter, x, top + metrics.ascent(), text, textColor);
        return;
    }
    painter.setFont(SelectedFont);
    painter.setPen(toQColor(textColor));
    painter.drawText(x, top + metrics.ascent(), text);
}

void CBitmapDC::drawOutlinedText(QPainter &painter, int x, int baseline, const QString &text,
                                 COLORREF textColor) const
{
    QPainterPath glyphs;
    glyphs.addText(x, baseline, OutlineFont, text);
    qreal stroke = std::max<qreal>(OutlineFont.pixelSize(), 1) * OutlineBoldShare;
    // Smoothed like the text of the same font would be; unsmoothed, the pen covers whole pixels
    // (a thinner one would leave stray shades).
    const bool smooth = !(OutlineFont.styleStrategy() & QFont::NoAntialias);
    if (!smooth)
        stroke = std::max<qreal>(1, std::round(stroke));
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setPen(QPen(toQColor(textColor), stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(toQColor(textColor));
    painter.drawPath(glyphs);
}

void CBitmapDC::drawHalo(QPainter &painter, int x, int baseline, const QString &text,
                         COLORREF color) const
{
    const QFont &font = OutlineBold ? OutlineFont : SelectedFont;
    QPainterPath glyphs;
    glyphs.addText(x, baseline, font, text);
    const qreal width = std::max<qreal>(1, std::round(font.pixelSize() * HaloShare));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, !(font.styleStrategy() & QFont::NoAntialias));
    painter.setPen(QPen(toQColor(color), 2 * width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(toQColor(color));
    painter.drawPath(glyphs);
    painter.restore();
}

void CBitmapDC::CopyTo(QPainter &painter, const QRect &rect) const
{
    if (!Picture.isNull())
        painter.drawImage(rect.topLeft(), Picture, rect);
}

void CBitmapDC::BlendLayer(const QImage &layer, int left, int top, int right, int bottom)
{
    if (Picture.isNull() || layer.isNull() || right <= left || bottom <= top)
        return;
    const QRect area = rectLTRB(left, top, right, bottom);
    QPainter painter(&Picture);
    painter.drawImage(area.topLeft(), layer, area);
}

COLORREF CBitmapDC::PixelAt(int x, int y) const
{
    if (!Picture.valid(x, y))
        return 0;
    return fromQColor(QColor(Picture.pixel(x, y)));
}
