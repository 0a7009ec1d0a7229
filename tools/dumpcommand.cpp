#include "tools/dumpcommand.h"

#include "model/cp932.h"
#include "tools/collectionopen.h"

#include <ostream>

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

void appendHexEscape(std::string &text, unsigned char byte)
{
    text += "\\x";
    text += HexDigits[byte >> 4];
    text += HexDigits[byte & 0x0F];
}

// A code page 932 text as UTF-8 on one line: backslash, line breaks, tabs, other control
// characters and bytes that are no valid character are escaped.
std::string escaped(std::string_view text)
{
    std::string result;
    ForEachCp932Char(text, [&](std::string_view bytes, std::string_view utf8) {
        const auto first = static_cast<unsigned char>(bytes.front());
        if (utf8.empty()) {
            appendHexEscape(result, first);
        } else if (utf8.size() > 1) {
            result += utf8;
        } else if (first == '\\') {
            result += "\\\\";
        } else if (first == '\r') {
            result += "\\r";
        } else if (first == '\n') {
            result += "\\n";
        } else if (first == '\t') {
            result += "\\t";
        } else if (first < 0x20 || first == 0x7F) {
            appendHexEscape(result, first);
        } else {
            result += utf8;
        }
    });
    return result;
}

void printEntry(const CKelro &entry, std::ostream &out)
{
    const CKelroInfo info = entry.GetInfo() ? *entry.GetInfo() : CKelroInfo();
    out << "entry " << entry.GetPosition() << '\n'
        << "comment " << escaped(info.Comment) << '\n'
        << "solver " << escaped(info.Solver) << '\n'
        << "solved-date " << info.SolvedDate << '\n'
        << "solving-time " << info.SolvingTime << '\n'
        << "reserved " << info.Reserved << '\n';
    const CKelroMap board = entry.GetMap() ? *entry.GetMap() : CKelroMap();
    PrintCellsAndConsts(board, out);
    if (board.HasNotes()) {
        PrintNotes(board, out);
    }
}

void printCollection(const CKelroArc &arc, std::ostream &out)
{
    const CKelro *current = arc.GetCurrent();
    out << "version " << arc.GetVersion() << '\n'
        << "count " << arc.GetCount() << '\n'
        << "current " << (current ? current->GetPosition() : 0) << '\n'
        << "password " << escaped(arc.GetPassword()) << '\n'
        << "info " << escaped(arc.GetFileInfo()) << '\n';
    for (const CKelro *entry = arc.GetFirst(); entry != nullptr; entry = entry->GetNext()) {
        printEntry(*entry, out);
    }
}

} // namespace

int RunDumpCommand(std::span<const std::string> args, std::ostream &out)
{
    const CollectionArgs parsed = ParseCollectionArgs(args, 1);
    const CollectionRead read = OpenCollection(parsed.Paths[0], parsed.Mode);
    if (read.Result != FileResult::Ok) {
        return ReportFailure(read.Result);
    }
    printCollection(*read.Arc, out);
    return 0;
}
