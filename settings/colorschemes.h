#pragma once

#include "settings/settings.h"
#include "toolkit/colorref.h"

#include <array>

class QPalette;

// A whole set of the board's colours: the colours of the colour page, in the order of CSettings.
struct CColorScheme
{
    std::array<COLORREF, ColorCount> Colors{};
};

// The presets of the colour page.
inline constexpr CColorScheme StandardScheme{DefaultColors};
inline constexpr CColorScheme DarkScheme{DarkColors};

// The board in the desktop's colours, light or dark as its palette is: the ground, the grid and
// the player's digits those of the palette's text fields, the cursor a shade of its selection,
// and the other colours those of the standard or the dark preset, whichever suits the ground.
CColorScheme DesktopScheme(const QPalette &palette);

// The colours the board is drawn with: the settings' own, or the desktop's when they say so.
CColorScheme BoardScheme(const CSettings &settings, const QPalette &palette);
