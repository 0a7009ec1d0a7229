#pragma once

#include <QString>

class CMapWnd;

// The board as assistive technology sees it: a table of 9 rows and 9 columns whose 81 cells are
// named by their row, column and content, the keyboard cursor's cell being the focused one. A
// cell's name and description say what the eye sees of it; a paused board says nothing.

// "3行5列 固定数字 7", "3行5列 4", "3行5列 ？マーク", "3行5列 空き、メモ 1 4 7", with the marks
// the cell shows: "2行1列 8、重複", "5行5列 空き、行き詰まり", "3行4列 7、間違い".
QString CellAccessibleName(const CMapWnd &board, int cell);
// What the marks mean: "同じ数字が2行・第1ワクにもあります。", the hint's explanation on its
// cells, "この面は完成しています。" on a completed board; empty for a cell without marks.
QString CellAccessibleDescription(const CMapWnd &board, int cell);
// The board's own description: what the hint or the check says, the completion, the keys.
QString BoardAccessibleDescription(const CMapWnd &board);

// Makes Qt ask us for the interfaces of every board window; once is enough.
void InstallMapAccessibility();
