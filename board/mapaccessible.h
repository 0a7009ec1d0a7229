#pragma once

#include <QString>

class CKelroMap;
class CMapWnd;

// The board as assistive technology sees it: a table of 9 rows and 9 columns whose 81 cells are
// named by their row, column and content, the keyboard cursor's cell being the focused one.

// "3行5列 固定数字 7", "3行5列 4", "3行5列 ？マーク", "3行5列 空き、メモ 1 4 7".
QString CellAccessibleName(const CKelroMap &map, int cell);

// Makes Qt ask us for the interfaces of every board window; once is enough.
void InstallMapAccessibility();
