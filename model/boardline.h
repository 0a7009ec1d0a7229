#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CKelroMap;

// The form in which puzzle programs exchange boards: one board per line, 81 characters in
// reading order, a digit for a given and '.' or '0' for an empty cell.
inline constexpr int BoardLineLength = 81;

using BoardGivens = std::array<std::int8_t, BoardLineLength>; // 1..9, 0 for empty

// The givens of a board as a line, '.' for every other cell: the player's digits and "?" marks
// are not part of the puzzle.
std::string FormatBoardLine(const CKelroMap &board);

// A line of a board file: the 81 characters, optionally followed by a comment set off from them
// by any character that is not a cell (blanks around the line and the comment are dropped).
struct BoardLine
{
    BoardGivens Givens{};
    std::string_view Comment;
};
std::optional<BoardLine> ParseBoardLine(std::string_view line);

// Pasted text: one board line, or nine rows of nine cells, which may be spaced out with blanks
// and "|" and set apart by ruled lines of "-", "+" and "|". Blank lines around are ignored.
std::optional<BoardGivens> ParseBoardText(std::string_view text);
