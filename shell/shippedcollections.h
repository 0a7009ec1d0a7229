#pragma once

#include <QString>
#include <QStringList>

// The collections that come with the game (初級, 中級, 上級), looked for beside the executable in
// the build tree and where the installation puts them.
QStringList ShippedFolders();
// For tests: where to look instead; an empty list restores the default.
void SetShippedFolders(const QStringList &folders);

// The file of the shipped collection of level 1..3; empty when it cannot be found.
QString ShippedCollectionPath(int level);
// Whether the file is one of them: saving it must not write over it.
bool IsShippedCollection(const QString &path);
