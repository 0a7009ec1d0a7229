#include "collection/boardlinefile.h"

#include "model/boardline.h"
#include "model/textline.h"

#include <istream>
#include <optional>

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
// How much text is handed on at a time: many lines, a long comment's line alone.
constexpr std::size_t LineBlock = 64 * 1024;

// A comment is one line here; a line break inside it would start a line that is no board.
std::string oneLine(std::string comment)
{
    for (char &ch : comment) {
        if (ch == '\r' || ch == '\n')
            ch = ' ';
    }
    return comment;
}

bool isBlankLine(std::string_view line)
{
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

std::unique_ptr<CKelro> entryOf(const BoardLine &line)
{
    auto map = std::make_unique<CKelroMap>();
    map->SetGivens(line.Givens);
    std::unique_ptr<CKelro> entry = CKelro::Create(std::move(map));
    entry->GetInfo()->Comment = std::string(line.Comment);
    return entry;
}

} // namespace

std::unique_ptr<CKelroArc> ReadBoardLines(std::istream &in)
{
    auto arc = std::make_unique<CKelroArc>();
    std::string text;
    bool firstLine = true;
    while (ReadTextLine(in, text)) {
        std::string_view line = text;
        // Editors that save in UTF-8 may start the file with a byte-order mark.
        if (firstLine && line.starts_with(Utf8Mark))
            line.remove_prefix(Utf8Mark.size());
        firstLine = false;
        if (isBlankLine(line))
            continue;
        const std::optional<BoardLine> board = ParseBoardLine(line);
        if (!board)
            return nullptr;
        arc->Append(entryOf(*board));
    }
    if (arc->GetCount() == 0)
        return nullptr;
    return arc;
}

bool WriteBoardLines(const CKelroArc &arc, const TextSink &sink)
{
    std::string text;
    text.reserve(LineBlock);
    for (const CKelro *entry = arc.GetFirst(); entry; entry = entry->GetNext()) {
        text += FormatBoardLine(*entry->GetMap());
        const std::string &comment = entry->GetInfo()->Comment;
        if (!comment.empty()) {
            text += ' ';
            text += oneLine(comment);
        }
        text += '\n';
        if (text.size() >= LineBlock) {
            if (!sink(text))
                return false;
            text.clear();
        }
    }
    return text.empty() || sink(text);
}

std::string WriteBoardLines(const CKelroArc &arc)
{
    std::string text;
    WriteBoardLines(arc, [&text](std::string_view block) {
        text += block;
        return true;
    });
    return text;
}
