#include "toolkit/cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Known
{
    const char *Text;  // UTF-8
    const char *Bytes; // code page 932
};

// Texts of the game's interface, with their bytes as the game's files hold them.
const Known knownTexts[] = {
    {"ケルロ", "\x83\x50\x83\x8B\x83\x8D"},
    {"ｹﾞｰﾑ", "\xB9\xDE\xB0\xD1"},
    {"問題集", "\x96\xE2\x91\xE8\x8F\x57"},
    {"ＭＳ ゴシック", "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E"},
    {"a\\b~", "a\\b~"},
    {"～", "\x81\x60"},
    {"", ""},
};

TEST(Cp932, KnownTextsConvertBothWays)
{
    for (const Known &known : knownTexts) {
        SCOPED_TRACE(known.Text);
        EXPECT_EQ(toCp932(QString::fromUtf8(known.Text)), std::string(known.Bytes));
        EXPECT_EQ(fromCp932(known.Bytes), QString::fromUtf8(known.Text));
    }
}

TEST(Cp932, InterfaceTextsRoundTrip)
{
    for (const char *text : {"ｹﾞｰﾑをﾌｧｲﾙに保存しますか？", "「行の必然」と｢列の必然｣を埋めます",
                             "キーボードで数字を確定後，カーソルを移動", "<no comment>"}) {
        const QString original = QString::fromUtf8(text);
        EXPECT_EQ(fromCp932(toCp932(original)), original) << text;
    }
}

TEST(Cp932, CharactersWithoutCodeBecomeOneQuestionMarkEach)
{
    struct Case
    {
        const char *Text;
        const char *Bytes;
    } cases[] = {
        {"é", "?"},     {"A😀B", "A?B"}, // a character outside the basic plane is still one "?"
        {"한국", "??"}, {"€5", "?5"},   {"数€字", "\x90\x94?\x8E\x9A"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(toCp932(QString::fromUtf8(c.Text)), std::string(c.Bytes)) << c.Text;
}

TEST(Cp932, BrokenBytesShowAsReplacementAndTheRestSurvives)
{
    const QString replacement(QChar(0xFFFD));
    EXPECT_EQ(fromCp932("\xFF"), replacement);
    EXPECT_EQ(fromCp932("a\x83"), "a" + replacement); // lead byte cut off at the end
    EXPECT_EQ(fromCp932("\x83\x20x"), replacement + " x");
    EXPECT_EQ(fromCp932(std::string("a\0b", 3)), QString::fromUtf16(u"a\0b", 3));
}

} // namespace
