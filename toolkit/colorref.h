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
