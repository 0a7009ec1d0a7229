// The board-line reader and the paste parser on any bytes. The reader is compared with a plain
// reading of the form written here from its rules, and what it reads is written and read back
// unchanged; the parser must agree with the reader on a single line.
#include "collection/boardlinefile.h"
#include "model/boardline.h"
#include "tests/fuzz/fuzzbudget.h"
#include "tests/fuzz/fuzzcheck.h"

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct ExpectedBoard
{
    std::string Cells; // 81 characters, '0' for empty
    std::string Comment;
};

bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

bool isCell(char ch)
{
    return (ch >= '0' && ch <= '9') || ch == '.';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Lines as text mode reads them: a carriage return counts only right before a line feed.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::optional<ExpectedBoard> boardOf(std::string_view line)
{
    line = trimmed(line);
    if (line.size() < 81)
        return std::nullopt;
    ExpectedBoard board;
    for (std::size_t i = 0; i < 81; ++i) {
        if (!isCell(line[i]))
            return std::nullopt;
        board.Cells += line[i] == '.' ? '0' : line[i];
    }
    if (line.size() > 81 && isCell(line[81]))
        return std::nullopt;
    board.Comment = trimmed(line.substr(81));
    return board;
}

// Every non-blank line a board, or nothing at all.
std::optional<std::vector<ExpectedBoard>> expectedOf(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<ExpectedBoard> boards;
    for (const std::string_view line : linesOf(text)) {
        if (trimmed(line).empty())
            continue;
        std::optional<ExpectedBoard> board = boardOf(line);
        if (!board)
            return std::nullopt;
        boards.push_back(std::move(*board));
    }
    if (boards.empty())
        return std::nullopt;
    return boards;
}

void checkBoards(const CKelroArc &arc, const std::vector<ExpectedBoard> &expected)
{
    FUZZ_CHECK(arc.GetCount() == static_cast<int>(expected.size()));
    FUZZ_CHECK(arc.GetCurrent() == arc.GetFirst());
    const CKelro *entry = arc.GetFirst();
    for (const ExpectedBoard &board : expected) {
        FUZZ_CHECK(entry != nullptr);
        FUZZ_CHECK(entry->GetInfo()->Comment == board.Comment);
        FUZZ_CHECK(!entry->GetInfo()->HasRecord());
        for (int cell = 0; cell < CellCount; ++cell) {
            const int digit = board.Cells[static_cast<std::size_t>(cell)] - '0';
            FUZZ_CHECK(entry->GetMap()->GetNumber(cell) == digit);
            FUZZ_CHECK(entry->GetMap()->IsConst(cell) == (digit != 0 ? 1 : 0));
        }
        entry = entry->GetNext();
    }
}

// Written back, the boards read as they are; a carriage return inside a comment becomes a blank.
void checkWrittenBack(const CKelroArc &arc, std::vector<ExpectedBoard> expected)
{
    for (ExpectedBoard &board : expected) {
        for (char &ch : board.Comment) {
            if (ch == '\r')
                ch = ' ';
        }
    }
    std::istringstream written(WriteBoardLines(arc));
    const std::unique_ptr<CKelroArc> again = ReadBoardLines(written);
    FUZZ_CHECK(again != nullptr);
    checkBoards(*again, expected);
}

void checkPasteAgrees(std::string_view text, const std::optional<std::vector<ExpectedBoard>> &read)
{
    const std::optional<BoardGivens> pasted = ParseBoardText(text);
    if (!read || read->size() != 1 || text.starts_with("\xEF\xBB\xBF") ||
        text.find('\r') != std::string_view::npos)
        return;
    FUZZ_CHECK(pasted.has_value());
    for (int cell = 0; cell < CellCount; ++cell)
        FUZZ_CHECK((*pasted)[cell] == read->front().Cells[static_cast<std::size_t>(cell)] - '0');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::optional<std::vector<ExpectedBoard>> expected = expectedOf(text);
    std::istringstream in(text);
    CFuzzBudget budget(size);
    const std::unique_ptr<CKelroArc> arc = ReadBoardLines(in);
    budget.Check("board lines read");
    FUZZ_CHECK((arc != nullptr) == expected.has_value());
    if (arc) {
        checkBoards(*arc, *expected);
        checkWrittenBack(*arc, *expected);
    }
    checkPasteAgrees(text, expected);
    return 0;
}
