#include "model/textlint.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct LintCase
{
    const char *Name;
    std::string Text;
    std::vector<TextLintWarning> Expected;
};

std::string rows(int count)
{
    std::string text;
    for (int row = 0; row < count; ++row) {
        text += "000000000\n";
    }
    return text;
}

constexpr auto Short = TextLintKind::ShortRowInsideBoard;
constexpr auto Marker = TextLintKind::MarkerInsideBoard;

} // namespace

void PrintTo(const TextLintWarning &w, std::ostream *out)
{
    *out << "{line " << w.Line << ", kind " << static_cast<int>(w.Kind) << ", digits " << w.Digits
         << "}";
}

TEST(TextLint, FindsTheLinesThatLookLikeMistakes)
{
    const LintCase cases[] = {
        {"clean board with separators", "*info\n$c\n>\n530|070|000\n---+---+---\n" + rows(8), {}},
        {"short row inside a board", ">\n" + rows(3) + "12345678\n" + rows(6), {{5, Short, 8}}},
        {"comment line inside a board", ">\n" + rows(4) + "$second\n" + rows(5), {{6, Marker, 0}}},
        {"a new board before nine rows", ">\n" + rows(2) + ">\n" + rows(9), {{4, Marker, 0}}},
        {"marker line with nine digits counts as a row",
         ">\n" + rows(8) + "*123456789\n$after\n",
         {{10, Marker, 9}}},
        {"outside a board nothing is a mistake",
         "12345\n$c\n*i\n" + std::string(">\n") + rows(9) + "1234\n",
         {}},
        {"abandoned board ends the block", ">\n" + rows(2) + "<\n1234\n", {}},
        {"byte-order mark before the first marker",
         "\xEF\xBB\xBF>\n" + rows(1) + "12\n",
         {{3, Short, 2}}},
        {"carriage returns are dropped", ">\r\n123\r\n", {{2, Short, 3}}},
    };
    for (const LintCase &c : cases) {
        std::istringstream in(c.Text);
        EXPECT_EQ(LintTextCollection(in), c.Expected) << c.Name;
    }
}
