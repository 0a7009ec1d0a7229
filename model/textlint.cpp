#include "model/textlint.h"

#include "model/textline.h"

#include <string>
#include <string_view>

namespace {

constexpr int RowDigits = 9;
// The reader skips it too.
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// The digit characters a row scan takes from the line, at most nine.
int rowDigitCount(const std::string &line)
{
    int found = 0;
    for (const char ch : line) {
        if (ch >= '0' && ch <= '9' && ++found == RowDigits) {
            break;
        }
    }
    return found;
}

bool isMarker(char ch)
{
    return std::string_view("*$%>").find(ch) != std::string_view::npos;
}

} // namespace

std::vector<TextLintWarning> LintTextCollection(std::istream &in)
{
    std::vector<TextLintWarning> warnings;
    std::string line;
    int lineNumber = 0;
    int rows = -1; // rows found in the open board block; -1 outside a block
    while (ReadTextLine(in, line)) {
        if (++lineNumber == 1 && line.starts_with(Utf8ByteOrderMark)) {
            line.erase(0, Utf8ByteOrderMark.size());
        }
        if (line.empty()) {
            continue;
        }
        if (rows < 0) {
            if (line.front() == '>') {
                rows = 0;
            }
            continue;
        }
        if (line.front() == '<') {
            rows = -1;
            continue;
        }
        const int digits = rowDigitCount(line);
        if (isMarker(line.front())) {
            warnings.push_back({lineNumber, TextLintKind::MarkerInsideBoard, digits});
        } else if (digits > 0 && digits < RowDigits) {
            warnings.push_back({lineNumber, TextLintKind::ShortRowInsideBoard, digits});
        }
        if (digits == RowDigits && ++rows == RowDigits) {
            rows = -1;
        }
    }
    return warnings;
}
