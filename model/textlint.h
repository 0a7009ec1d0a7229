#pragma once

#include <iosfwd>
#include <vector>

// Lines of a text collection that the reader takes in its stride but that are most likely a
// typing mistake. Reading stays as it is; these only tell an author where to look.
enum class TextLintKind
{
    MarkerInsideBoard,   // a "*", "$", "%" or ">" line inside a board block: read as a row
    ShortRowInsideBoard, // a row of one to eight digits inside a board block: skipped
};

struct TextLintWarning
{
    int Line = 0; // 1-based
    TextLintKind Kind = TextLintKind::ShortRowInsideBoard;
    int Digits = 0; // digit characters the line yields

    bool operator==(const TextLintWarning &) const = default;
};

// Walks the file with the reader's own rules for board blocks.
std::vector<TextLintWarning> LintTextCollection(std::istream &in);
