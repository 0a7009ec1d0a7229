#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// The pictures that ship inside the program, drawn from their SVG sources at the scale of the
// screen so that they stay sharp on high-density displays.

// The picture of a toolbar button, 16 x 15 logical pixels, for a toolbar of this background: on
// the pixel grid at one device pixel to the pixel, a vector drawing on denser screens. Where its
// outline would hardly stand out against the background (dark lines on a dark toolbar), the
// outline is drawn lighter, or darker on a light one. A null icon when the command has none.
QIcon ToolBarIcon(int command, const QColor &background);
// Icon resources by number (Res::ProgramIcon, Res::CollectionIcon); null for any other.
QIcon IconResource(int id);
// The path of an icon's SVG source inside the program's resources, empty for an unknown number.
QString IconResourcePath(int id);
