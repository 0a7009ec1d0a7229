#pragma once

#include <QString>
#include <QStringList>

// The help viewer: HTML pages that ship with the program, opened in the desktop's browser through
// the modal host. A topic is a page or an anchor in a page.

// Where the pages are looked for, first match wins. By default: "help" beside the executable
// (the build tree) and "../share/<application name>/help" from it (the install prefix).
void SetHelpFolders(const QStringList &folders);
QStringList HelpFolders();

// Opens a page, at an anchor when one is given; false when no folder holds the page.
bool OpenHelp(const QString &page, const QString &anchor = {});
