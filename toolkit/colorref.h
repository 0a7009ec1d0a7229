#pragma once

#include <QColor>

#include <cstdint>

// A colour as the game keeps it: 0x00BBGGRR, red in the lowest byte. Only the drawing layer turns
// it into a QColor.
using COLORREF = std::uint32_t;

inline QColor toQColor(COLORREF color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

inline COLORREF fromQColor(const QColor &color)
{
    return COLORREF(color.red()) | COLORREF(color.green()) << 8 | COLORREF(color.blue()) << 16;
}

// The colour halfway between two.
inline COLORREF MixColors(COLORREF a, COLORREF b)
{
    COLORREF mixed = 0;
    for (int shift = 0; shift < 24; shift += 8)
        mixed |= ((((a >> shift) & 0xFF) + ((b >> shift) & 0xFF)) / 2) << shift;
    return mixed;
}

// Relative luminance and contrast ratio as the accessibility guidelines define them: the ratio is
// 1 for two equal colours and 21 for black on white; large text reads from 3 on.
double RelativeLuminance(COLORREF color);
double ContrastRatio(COLORREF a, COLORREF b);
// Of the two candidates, the one that stands out more against the ground.
COLORREF MoreContrasting(COLORREF ground, COLORREF first, COLORREF second);
