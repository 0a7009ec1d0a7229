#include "toolkit/colorref.h"

#include <algorithm>
#include <cmath>

namespace {

double linear(COLORREF channel)
{
    const double value = double(channel & 0xFF) / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(COLORREF color)
{
    return 0.2126 * linear(color) + 0.7152 * linear(color >> 8) + 0.0722 * linear(color >> 16);
}

double ContrastRatio(COLORREF a, COLORREF b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

COLORREF MoreContrasting(COLORREF ground, COLORREF first, COLORREF second)
{
    return ContrastRatio(ground, second) > ContrastRatio(ground, first) ? second : first;
}
