#pragma once

#include "toolkit/commandtables.h"

#include <QString>

#include <span>

// The string resources: the application name, the idle text of the status bar, and for each
// command its prompt, a line break and its tooltip.
std::span<const StringEntry> StringResources();

// Whether the command may be used while the time trial is paused, as its line of the table says.
// Commands that would show or change the hidden board may not; opening or making another
// collection may, since it stops the clock and with it the pause.
bool UsableWhilePaused(int id);

// "ケルロ" in the interface language: the window title and the caption of message boxes.
QString ProgramTitle();
