#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// A subcommand of kelro-tool: takes the arguments after its name, writes its output, and returns
// the exit status. Bad arguments are thrown as UsageError before anything is written.
using ToolCommand = int (*)(std::span<const std::string> args, std::ostream &out);

struct UsageError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

inline constexpr int ExitUsage = 2;

// A decimal integer, optionally negative; what names it in a message.
int ParseInteger(std::string_view text, std::string_view what);

// A rating in tenths of the community's scale as the tool prints it: "7.2".
std::string RatingText(int tenths);

class CKelroMap;

// The "cells" and "const" lines that the board and dump commands print alike.
void PrintCellsAndConsts(const CKelroMap &board, std::ostream &out);
// The line "notes" and the 81 note masks in decimal.
void PrintNotes(const CKelroMap &board, std::ostream &out);

using CellValues = std::array<int, 81>;

// The values of --cells (digits, '0' or '.' for empty) and --const (0 or 1 per cell); blanks
// and '|' may lay out the rows.
CellValues ParseCellsOption(std::string_view text);
CellValues ParseConstsOption(std::string_view text);
// The board that --cells and --const describe: without --const every digit is a given.
void SetUpBoard(CKelroMap &board, const CellValues &cells, const std::optional<CellValues> &consts);
