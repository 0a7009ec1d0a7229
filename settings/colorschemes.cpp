#include "settings/colorschemes.h"

#include <QPalette>

namespace {

// Places in the colour order of CSettings.
enum ColorIndex : int
{
    BackGroundIndex = 0,
    FrameIndex = 1,
    NumberIndex = 2,
    CompFrameIndex = 4,
    CursorPosIndex = 9,
};

} // namespace

CColorScheme DesktopScheme(const QPalette &palette)
{
    const COLORREF ground = fromQColor(palette.color(QPalette::Active, QPalette::Base));
    const COLORREF ink = fromQColor(palette.color(QPalette::Active, QPalette::Text));
    const COLORREF selection = fromQColor(palette.color(QPalette::Active, QPalette::Highlight));
    const bool dark = RelativeLuminance(ground) < RelativeLuminance(ink);
    CColorScheme scheme = dark ? DarkScheme : StandardScheme;
    auto &colors = scheme.Colors;
    colors[BackGroundIndex] = ground;
    colors[FrameIndex] = ink;
    colors[NumberIndex] = ink;
    colors[CompFrameIndex] = ink;
    // Half the selection's strength, so that the digits keep their contrast on the cursor.
    colors[CursorPosIndex] = MixColors(selection, ground);
    return scheme;
}

CColorScheme BoardScheme(const CSettings &settings, const QPalette &palette)
{
    if (settings.FollowDesktop)
        return DesktopScheme(palette);
    CColorScheme scheme;
    for (int i = 0; i < ColorCount; ++i)
        scheme.Colors[size_t(i)] = settings.GetColor(i);
    return scheme;
}
