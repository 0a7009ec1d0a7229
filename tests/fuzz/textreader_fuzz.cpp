// The text collection reader on any bytes, compared with a plain reading of the format written
// here from its rules: the same information text, boards, comments and password. What it builds
// goes through a collection file and back unchanged.
#include "collection/collectionfile.h"
#include "collection/passworddigest.h"
#include "tests/fuzz/fuzzbudget.h"
#include "tests/fuzz/fuzzcheck.h"

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct ExpectedBoard
{
    std::string Cells; // 81 digits
    std::string Comment;
};

struct Expected
{
    std::string FileInfo;
    std::optional<std::string> Password;
    std::vector<ExpectedBoard> Boards;
};

// Lines as text mode reads them: a carriage return counts only right before a line feed, and
// nothing after the last line feed is no line.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            lines.push_back(text);
            break;
        }
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The first nine digit characters of a row line, or fewer when it has no more.
std::string rowDigits(std::string_view line)
{
    std::string digits;
    for (const char ch : line) {
        if (ch >= '0' && ch <= '9' && digits.size() < 9) {
            digits += ch;
        }
    }
    return digits;
}

// A board block after its ">" line: the cells when nine rows come before a "<" line or the end.
std::optional<std::string> readBlock(const std::vector<std::string_view> &lines, std::size_t &next)
{
    std::string cells;
    while (cells.size() < 81 && next < lines.size()) {
        const std::string_view line = lines[next++];
        if (line.empty()) {
            continue;
        }
        if (line.front() == '<') {
            return std::nullopt;
        }
        const std::string digits = rowDigits(line);
        if (digits.size() == 9) {
            cells += digits;
        }
    }
    if (cells.size() < 81) {
        return std::nullopt;
    }
    return cells;
}

Expected expectedOf(std::string_view text)
{
    // A UTF-8 byte-order mark before the first line is no part of it.
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    Expected expected;
    std::string comment;
    const std::vector<std::string_view> lines = linesOf(text);
    std::size_t next = 0;
    while (next < lines.size()) {
        const std::string_view line = lines[next++];
        if (line.empty()) {
            continue;
        }
        const std::string_view rest = line.substr(1);
        switch (line.front()) {
        case '*':
            if (!expected.FileInfo.empty()) {
                expected.FileInfo += "\r\n";
            }
            expected.FileInfo += rest;
            break;
        case '$':
            comment = rest;
            break;
        case '%':
            expected.Password = std::string(rest);
            break;
        case '>':
            if (std::optional<std::string> cells = readBlock(lines, next)) {
                expected.Boards.push_back({std::move(*cells), comment});
                comment.clear();
            }
            break;
        default:
            break;
        }
    }
    return expected;
}

// Deriving a password key is slow by design, about a second each; fuzzing keeps the password
// lines but drops their text, so that it stays fast. Corpus replays read the input as it is.
std::string prepared(std::string_view input)
{
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    std::string text;
    // The first line starts after a byte-order mark, as the reader sees it.
    if (input.starts_with(ByteOrderMark)) {
        text = ByteOrderMark;
        input.remove_prefix(ByteOrderMark.size());
    }
    bool lineStart = true;
    bool skipping = false;
    for (const char ch : input) {
        if (ch == '\n') {
            skipping = false;
        } else if (skipping) {
            continue;
        } else if (lineStart && ch == '%') {
            skipping = true;
        }
        text += ch;
        lineStart = ch == '\n';
    }
    return text;
#else
    return std::string(input);
#endif
}

void checkBoards(const CKelroArc &arc, const Expected &expected)
{
    FUZZ_CHECK(arc.GetCount() == static_cast<int>(expected.Boards.size()));
    FUZZ_CHECK(arc.GetCurrent() == arc.GetFirst());
    const CKelro *entry = arc.GetFirst();
    for (const ExpectedBoard &board : expected.Boards) {
        FUZZ_CHECK(entry != nullptr);
        const CKelroInfo &info = *entry->GetInfo();
        FUZZ_CHECK(info.Comment == board.Comment);
        FUZZ_CHECK(info.Solver.empty() && info.SolvedDate == 0);
        FUZZ_CHECK(info.SolvingTime == CKelroInfo::NoTime && info.Reserved == 0);
        for (int cell = 0; cell < CellCount; ++cell) {
            const int digit = board.Cells[static_cast<std::size_t>(cell)] - '0';
            FUZZ_CHECK(entry->GetMap()->GetNumber(cell) == digit);
            FUZZ_CHECK(entry->GetMap()->IsConst(cell) == (digit != 0 ? 1 : 0));
        }
        entry = entry->GetNext();
    }
}

void checkPassword(const CKelroArc &arc, const Expected &expected)
{
    if (!expected.Password || expected.Password->empty()) {
        FUZZ_CHECK(arc.GetPassword().empty() && arc.CheckPassword() == 0);
        return;
    }
    FUZZ_CHECK(CPasswordDigest::IsWellFormed(arc.GetPassword()));
    FUZZ_CHECK(arc.CheckPassword(*expected.Password) == 1);
}

// Text boards hold givens only, so every save mode writes the same file, and it reads back.
void checkThroughCollectionFile(const CKelroArc &arc)
{
    const std::string written = WriteCollection(arc, BoardSaveMode::SaveAll);
    FUZZ_CHECK(WriteCollection(arc, BoardSaveMode::SaveCompleted) == written);
    FUZZ_CHECK(WriteCollection(arc, BoardSaveMode::TimeTrial) == written);
    const CollectionRead again = ReadCollection(written, BoardSaveMode::TimeTrial);
    FUZZ_CHECK(again.Result == FileResult::Ok);
    FUZZ_CHECK(WriteCollection(*again.Arc, BoardSaveMode::SaveAll) == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text = prepared(std::string_view(reinterpret_cast<const char *>(data), size));
    const Expected expected = expectedOf(text);
    std::istringstream in(text);
    CKelroArc arc;
    CFuzzBudget budget(size);
    arc.ReadText(in);
    budget.Check("text read");
    FUZZ_CHECK(!in.bad());
    FUZZ_CHECK(arc.GetFileInfo() == expected.FileInfo);
    checkBoards(arc, expected);
    checkPassword(arc, expected);
    checkThroughCollectionFile(arc);
    return 0;
}
