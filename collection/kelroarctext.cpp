#include "collection/kelroarc.h"

#include "model/textline.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr char InfoMark = '*';
constexpr char CommentMark = '$';
constexpr char PasswordMark = '%';
constexpr char BoardMark = '>';
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

bool CKelroArc::ReadText(std::istream &in)
{
    auto info = std::make_unique<CKelroInfo>();
    auto map = std::make_unique<CKelroMap>();
    // Only the last password line counts, so the slow derivation runs once per file.
    std::optional<std::string> password;
    std::string line;
    bool firstLine = true;
    while (ReadTextLine(in, line)) {
        // Editors that save as UTF-8 put a byte-order mark before the first line.
        if (firstLine && line.starts_with(Utf8ByteOrderMark)) {
            line.erase(0, Utf8ByteOrderMark.size());
        }
        firstLine = false;
        if (line.empty()) {
            continue;
        }
        const std::string_view rest = std::string_view(line).substr(1);
        switch (line.front()) {
        case InfoMark:
            AppendInfoLine(rest);
            break;
        case CommentMark:
            info->Comment = rest;
            break;
        case PasswordMark:
            password = rest;
            break;
        case BoardMark:
            // An abandoned board keeps the pending record, and with it the comment.
            if (map->ReadText(in) != 0) {
                Append(std::make_unique<CKelro>(std::move(info), std::move(map)));
                info = std::make_unique<CKelroInfo>();
                map = std::make_unique<CKelroMap>();
            }
            break;
        default:
            break;
        }
    }
    return !password || SetPassword(*password);
}

void CKelroArc::AppendInfoLine(std::string_view line)
{
    if (!FileInfo.empty()) {
        FileInfo += "\r\n";
    }
    FileInfo += line;
}
