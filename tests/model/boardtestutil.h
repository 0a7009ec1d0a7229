#pragma once

#include "model/kelromap.h"

#include <string>
#include <string_view>

// Boards written as 81 characters in cell-index order: '0' or '.' empty, '1'..'9' a digit;
// blanks and '|' are skipped so that rows can be laid out in the source.
inline CKelroMap boardFromText(std::string_view text, bool digitsAreGivens = true)
{
    CKelroMap board;
    int cell = 0;
    for (char c : text) {
        if (c == ' ' || c == '|' || c == '\n') {
            continue;
        }
        const int digit = c == '.' ? 0 : c - '0';
        board.SetNumber(cell, digit);
        board.SetConst(cell, digitsAreGivens && digit != 0 ? 1 : 0);
        ++cell;
    }
    return board;
}

inline std::string digitsOf(const CKelroMap &board)
{
    std::string digits;
    for (int cell = 0; cell < CellCount; ++cell) {
        digits += static_cast<char>('0' + board.GetNumber(cell));
    }
    return digits;
}

inline std::string constsOf(const CKelroMap &board)
{
    std::string flags;
    for (int cell = 0; cell < CellCount; ++cell) {
        flags += board.IsConst(cell) ? '1' : '0';
    }
    return flags;
}

inline int cellAt(int row, int column)
{
    return row * 9 + column;
}

// A valid complete grid and puzzles made from it for the tests.
inline constexpr std::string_view SolvedGrid = "534678912"
                                               "672195348"
                                               "198342567"
                                               "859761423"
                                               "426853791"
                                               "713924856"
                                               "961537284"
                                               "287419635"
                                               "345286179";
