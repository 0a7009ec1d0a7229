#include "model/boardline.h"

#include "model/kelromap.h"

#include <vector>

namespace {

constexpr int RowLength = 9;
constexpr char EmptyCell = '.';

bool isCellChar(char ch)
{
    return (ch >= '0' && ch <= '9') || ch == '.';
}

std::int8_t cellValue(char ch)
{
    return ch == '.' ? std::int8_t{0} : static_cast<std::int8_t>(ch - '0');
}

bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The non-blank lines of the text; a line ends at a line feed, a carriage return or both.
std::vector<std::string_view> nonBlankLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = trimmed(text.substr(0, end));
        if (!line.empty())
            lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool isRuleLine(std::string_view line)
{
    return line.find_first_not_of("-+|= \t") == std::string_view::npos;
}

// A row of nine cells, with blanks and box bars between them allowed.
bool parseRow(std::string_view line, BoardGivens &givens, int row)
{
    int column = 0;
    for (const char ch : line) {
        if (ch == ' ' || ch == '\t' || ch == '|')
            continue;
        if (!isCellChar(ch) || column == RowLength)
            return false;
        givens[row * RowLength + column++] = cellValue(ch);
    }
    return column == RowLength;
}

std::optional<BoardGivens> parseRows(const std::vector<std::string_view> &lines)
{
    BoardGivens givens{};
    int row = 0;
    for (const std::string_view line : lines) {
        if (isRuleLine(line))
            continue;
        if (row == RowLength || !parseRow(line, givens, row))
            return std::nullopt;
        ++row;
    }
    if (row != RowLength)
        return std::nullopt;
    return givens;
}

} // namespace

std::string FormatBoardLine(const CKelroMap &board)
{
    std::string line(BoardLineLength, EmptyCell);
    for (int cell = 0; cell < BoardLineLength; ++cell) {
        const int digit = board.GetNumber(cell);
        if (digit > 0 && board.IsConst(cell))
            line[cell] = static_cast<char>('0' + digit);
    }
    return line;
}

std::optional<BoardLine> ParseBoardLine(std::string_view line)
{
    line = trimmed(line);
    if (line.size() < std::size_t(BoardLineLength))
        return std::nullopt;
    BoardLine parsed;
    for (int cell = 0; cell < BoardLineLength; ++cell) {
        if (!isCellChar(line[cell]))
            return std::nullopt;
        parsed.Givens[cell] = cellValue(line[cell]);
    }
    const std::string_view rest = line.substr(BoardLineLength);
    // An 82nd cell character means a longer run of cells, not a board with a comment.
    if (!rest.empty() && isCellChar(rest.front()))
        return std::nullopt;
    parsed.Comment = trimmed(rest);
    return parsed;
}

std::optional<BoardGivens> ParseBoardText(std::string_view text)
{
    const std::vector<std::string_view> lines = nonBlankLines(text);
    if (lines.size() == 1) {
        if (const std::optional<BoardLine> line = ParseBoardLine(lines.front()))
            return line->Givens;
        return std::nullopt;
    }
    return parseRows(lines);
}
