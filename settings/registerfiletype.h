#pragma once

#include <QString>

// Associates collection files (application/x-kelro, *.kelro) with the program for the current
// user, the freedesktop way: a shared-mime-info package, a desktop entry that opens a file with
// the program, the default application in mimeapps.list and the collection-file icon, under
// $XDG_DATA_HOME and $XDG_CONFIG_HOME; then the desktop's caches are refreshed when their tools
// are installed. A game installed system-wide (the package's desktop entry and MIME type found
// under $XDG_DATA_DIRS, and the entry runs this very program) only gets the default application
// set, so that the user's files never hide the package's nor outlive it. Returns whether every
// file was written; callers show nothing either way.
bool RegisterFileType();
// The same for the program at `programPath` (made absolute).
bool RegisterFileType(const QString &programPath);

// Whether the program at `programPath` is the one a system-wide desktop entry of the package
// starts.
bool IsInstalledSystemWide(const QString &programPath);

// The value of a desktop entry's Exec key that runs the program with one file: the path quoted
// by the Desktop Entry rules, so that no character of it can change the command, then "%f".
// Empty for a path that a desktop entry cannot hold (control characters other than line breaks
// and tabs).
QString DesktopExecValue(const QString &programPath);

// The folders the association is written to: $XDG_DATA_HOME and $XDG_CONFIG_HOME when they hold
// absolute paths, else ~/.local/share and ~/.config.
QString XdgDataHome();
QString XdgConfigHome();
