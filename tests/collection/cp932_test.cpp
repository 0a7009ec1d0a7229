/*
 * Checks conversion between UTF-8, UTF-16LE and CP932, and the shortening of CP932 text at a byte
 * limit. Encoding and shortening run from tables, where a case's name becomes part of the test
 * name; the other tests call the functions directly. Expected bytes are written as escapes, so
 * they do not depend on the encoding of the source.
 */
#include "model/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct EncodeCase
{
    // Must be unique in its table and hold only letters, digits or underscores, as GoogleTest
    // requires of test names.
    const char *Name;
    std::string Utf8;
    std::string Cp932;
    // GoogleTest finds this by argument-dependent lookup and prints the name instead of raw bytes.
    friend void PrintTo(const EncodeCase &c, std::ostream *out) { *out << c.Name; }
};

class Cp932Encode : public testing::TestWithParam<EncodeCase>
{};

TEST_P(Cp932Encode, PutsAQuestionMarkForWhatDoesNotFit)
{
    EXPECT_EQ(Utf8ToCp932(GetParam().Utf8), GetParam().Cp932);
}

// One question mark replaces a whole character, not a byte: the four bytes F0 9F 98 80 give a
// single one. Literals are split before "b" because a hex escape would swallow it as another
// digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, Cp932Encode,
    testing::Values(EncodeCase{"Ascii", "Kelro 1.0\\~", "Kelro 1.0\\~"},
                    EncodeCase{"Japanese", "ケルロ 問題集",
                               "\x83\x50\x83\x8B\x83\x8D \x96\xE2\x91\xE8\x8F\x57"},
                    EncodeCase{"HalfWidthKatakana", "ｹﾞｰﾑ", "\xB9\xDE\xB0\xD1"},
                    EncodeCase{"Unmappable", "caf\xC3\xA9!", "caf?!"},
                    EncodeCase{"FourByteCharacter",
                               "a\xF0\x9F\x98\x80"
                               "b",
                               "a?b"},
                    EncodeCase{"InvalidByte",
                               "a\xFF"
                               "b",
                               "a?b"},
                    EncodeCase{"CutCharacterAtTheEnd", "a\xE3\x81", "a?"},
                    EncodeCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<EncodeCase> &info) { return info.param.Name; });

TEST(Cp932, DecodesAndMarksBytesThatBeginNoCharacter)
{
    EXPECT_EQ(Cp932ToUtf8("\x83\x50\x83\x8B\x83\x8D"), "ケルロ");
    EXPECT_EQ(Cp932ToUtf8("\xB9\xDE\xB0\xD1"), "ｹﾞｰﾑ");
    EXPECT_EQ(Cp932ToUtf8("a\x80"
                          "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Cp932ToUtf8("a\x83"), "a\xEF\xBF\xBD");
    // A space cannot be a second byte, so only 83 is replaced and the space survives.
    EXPECT_EQ(Cp932ToUtf8("\x83 "), "\xEF\xBF\xBD ");
}

TEST(Cp932, UnicodeTextSurvivesTheRoundTrip)
{
    const std::string text = "解いた人：ｹﾞｰﾑ ① Ⅸ ～";
    EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932(text)), text);
}

TEST(Cp932, WalksCharacterByCharacter)
{
    std::vector<std::string> seen;
    ForEachCp932Char("A\x83\x50\xB9\x80\x83", [&](std::string_view bytes, std::string_view utf8) {
        seen.push_back(std::string(bytes) + "=" + (utf8.empty() ? "invalid" : std::string(utf8)));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"A=A", "\x83\x50=ケ", "\xB9=ｹ", "\x80=invalid",
                                              "\x83=invalid"}));
}

TEST(Cp932, WideTextBecomesTheCodePage)
{
    // The explicit length keeps the final zero byte, where a plain C string would end.
    EXPECT_EQ(Utf16LeToCp932(std::string("\xB1\x30\x41\x00", 4)), "\x83\x50"
                                                                  "A");
    // D800 is a surrogate without its partner; the A after it must not be consumed.
    EXPECT_EQ(Utf16LeToCp932(std::string("\x00\xD8\x41\x00", 4)), "?A");
}

struct PrefixCase
{
    const char *Name;
    std::string Text;
    // Limits the text alone; the three dots come on top.
    std::size_t MaxBytes;
    std::string Shown;
};

class Cp932PrefixTest : public testing::TestWithParam<PrefixCase>
{};

// A huge text is shown by its start, never cut inside a two-byte character.
TEST_P(Cp932PrefixTest, CutsAtACharacterBoundary)
{
    EXPECT_EQ(Cp932Prefix(GetParam().Text, GetParam().MaxBytes), GetParam().Shown);
}

// In TwoByteWouldBeCut the limit 3 falls between 8A and BF, so the cut moves back to 2 bytes. Text
// exactly as long as the limit gets no dots.
INSTANTIATE_TEST_SUITE_P(
    Texts, Cp932PrefixTest,
    testing::Values(PrefixCase{"Short", "abc", 3, "abc"},
                    PrefixCase{"Ascii", "abcdef", 4, "abcd..."},
                    PrefixCase{"TwoByteFits", "a\x8A\xBF\x8E\x9A", 3, "a\x8A\xBF..."},
                    PrefixCase{"TwoByteWouldBeCut", "ab\x8A\xBF\x8E\x9A", 3, "ab..."},
                    PrefixCase{"HalfWidthKatakanaIsOneByte", "\xB9\xD9\xDB\xB9", 3,
                               "\xB9\xD9\xDB..."}),
    [](const testing::TestParamInfo<PrefixCase> &info) { return info.param.Name; });

} // namespace
