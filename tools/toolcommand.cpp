#include "tools/toolcommand.h"

#include "model/kelromap.h"

#include <charconv>
#include <ostream>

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
