#pragma once

#include "toolkit/colorref.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <optional>

class QPainter;
class QRect;

// An off-screen bitmap with the drawing operations of the board windows. Rectangles are given as
// left, top, right, bottom with right and bottom exclusive; nothing is antialiased but text, so
// fills and lines land exactly on the pixels asked for.
class CBitmapDC
{
public:
    CBitmapDC() = default;

    // A new bitmap of this size, black until drawn on; 0 x 0 leaves none.
    void Create(int width, int height);
    bool IsNull() const { return Picture.isNull(); }
    int Width() const { return Picture.width(); }
    int Height() const { return Picture.height(); }

    void FillSolidRect(int left, int top, int right, int bottom, COLORREF color);

    // A solid line from (x1, y1) to (x2, y2). A 1-pixel line covers its start but not its end
    // point; a wider line is centred on the line and reaches width / 2 past both ends, so that
    // the corners of a frame of wide lines are closed.
    void DrawLine(int x1, int y1, int x2, int y2, int width, COLORREF color);

    // A frame `width` pixels wide along the inside of the rectangle.
    void FrameRect(int left, int top, int right, int bottom, int width, COLORREF color);
    // Lines rising to the right across the rectangle, `spacing` pixels apart and `width` wide,
    // clipped to it.
    void HatchRect(int left, int top, int right, int bottom, int spacing, int width,
                   COLORREF color);

    void SelectFont(const QFont &font);
    const QFont &Font() const { return SelectedFont; }

    // The text in the selected font, centred horizontally, its character cell starting at the
    // top of the rectangle and painted in the background colour, clipped to the rectangle. A
    // large bold font whose face has no bold of its own is drawn as the outline of the regular
    // glyphs stroked in proportion to their size, so that it keeps its weight at every size.
    // With a halo colour the glyphs are ringed in it, so that they stay readable on a background
    // they hardly stand out against.
    void DrawTextCentered(int left, int top, int right, int bottom, const QString &text,
                          COLORREF textColor, COLORREF backColor,
                          std::optional<COLORREF> halo = std::nullopt);

    // Copies the rectangle (an update rectangle of a paint event) to the same place.
    void CopyTo(QPainter &painter, const QRect &rect) const;
    // Lays the rectangle of a transparent layer of the bitmap's size over the same place.
    void BlendLayer(const QImage &layer, int left, int top, int right, int bottom);

    COLORREF PixelAt(int x, int y) const;
    const QImage &Image() const { return Picture; }

private:
    void drawOutlinedText(QPainter &painter, int x, int baseline, const QString &text,
                          COLORREF textColor) const;
    void drawHalo(QPainter &painter, int x, int baseline, const QString &text,
                  COLORREF color) const;

    QImage Picture;
    QFont SelectedFont;
    QFont OutlineFont; // the regular face of a bold that is drawn as a stroked outline
    bool OutlineBold = false;
};
