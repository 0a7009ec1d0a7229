#pragma once

// Notifications a board window posts to its parent, both parameters 0.
inline constexpr int WM_BOARD_START = 1125;  // a move on a live board
inline constexpr int WM_BOARD_CLEAR = 1126;  // a move completed the board
inline constexpr int WM_BOARD_CHANGE = 1127; // the puzzle was edited
inline constexpr int WM_BOARD_NOTE = 1128;   // the player's notes changed; no move, no clock
