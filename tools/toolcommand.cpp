#include "tools/toolcommand.h"

#include "model/kelromap.h"

#include <cctype>
#include <charconv>
#include <ostream>

namespace {

bool isSeparator(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) || c == '|';
}

// 81 values from characters, skipping blanks and '|'; valueOf returns -1 for a character it
// refuses.
template<typename ValueOf>
CellValues parseGrid(std::string_view text, std::string_view option, ValueOf valueOf)
{
    CellValues values{};
    int count = 0;
    for (char c : text) {
        if (isSeparator(c)) {
            continue;
        }
        const int value = valueOf(c);
        if (value < 0) {
            throw UsageError(std::string(option) + ": unexpected character '" + std::string(1, c) +
                             "'");
        }
        if (count < CellCount) {
            values[count] = value;
        }
        ++count;
    }
    if (count != CellCount) {
        throw UsageError(std::string(option) + " must give 81 cells, not " + std::to_string(count));
    }
    return values;
}

} // namespace

CellValues ParseCellsOption(std::string_view text)
{
    return parseGrid(text, "--cells", [](char c) {
        if (c == '.' || c == '0') {
            return 0;
        }
        return c >= '1' && c <= '9' ? c - '0' : -1;
    });
}

CellValues ParseConstsOption(std::string_view text)
{
    return parseGrid(text, "--const", [](char c) { return c == '0' || c == '1' ? c - '0' : -1; });
}

void SetUpBoard(CKelroMap &board, const CellValues &cells, const std::optional<CellValues> &consts)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        const int digit = cells[cell];
        board.SetNumber(cell, digit);
        board.SetConst(cell, consts ? (*consts)[cell] : (digit != 0 ? 1 : 0));
    }
    board.Recalc();
}

int ParseInteger(std::string_view text, std::string_view what)
{
    int value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || ptr != end) {
        throw UsageError(std::string(what) + " must be a whole number, not \"" + std::string(text) +
                         "\"");
    }
    return value;
}

std::string RatingText(int tenths)
{
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

void PrintCellsAndConsts(const CKelroMap &board, std::ostream &out)
{
    out << "cells ";
    for (int cell = 0; cell < CellCount; ++cell) {
        out << board.GetNumber(cell);
    }
    out << "\nconst ";
    for (int cell = 0; cell < CellCount; ++cell) {
        out << (board.IsConst(cell) ? 1 : 0);
    }
    out << '\n';
}

void PrintNotes(const CKelroMap &board, std::ostream &out)
{
    out << "notes";
    for (int cell = 0; cell < CellCount; ++cell) {
        out << ' ' << board.GetNotes(cell);
    }
    out << '\n';
}
