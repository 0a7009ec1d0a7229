#include "toolkit/colorref.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The linear light of each channel value, worked out once: pictures ask for many pixels.
const std::array<double, 256> &linearLight()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int channel = 0; channel < 256; ++channel) {
            const double value = channel / 255.0;
            values[size_t(channel)] =
                value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table;
}

double linear(COLORREF channel)
{
    return linearLight()[channel & 0xFF];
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
