#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The help viewer: HTML pages that ship with the program, shown in the program's own help window
// through the modal host. A topic is a page or an anchor in a page.

// Where the pages are looked for, first match wins. By default: "help" beside the executable
// (the build tree) and "../share/<application name>/help" from it (the install prefix).
void SetHelpFolders(const QStringList &folders);
QStringList HelpFolders();

// Opens a page, at an anchor when one is given, in the help window of owner's window; false when
// no folder holds the page.
bool OpenHelp(const QString &page, const QString &anchor = {}, QWidget *owner = nullptr);
