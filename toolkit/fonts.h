#pragma once

#include <QFont>
#include <QString>

// A font chosen as the window system chooses one: `height` is the height of the character cell
// (ascent plus descent) in pixels, `weight` 100 to 900 (400 normal, 700 bold, 0 the default).
// The face is the first installed one of: the face asked for, its other spelling ("ＭＳ ゴシック"
// and "MS Gothic"), IPAGothic, and the system's fixed-pitch face.
QFont CreateFont(int height, int weight, const QString &face);

// The installed face that CreateFont uses for a requested one.
QString ResolveFontFace(const QString &face);

// Whether the face has a bold of its own. Without one the font engine thickens the regular
// glyphs, and only up to some size, so bold text would lose its weight when it grows.
bool HasRealBold(const QString &family);
