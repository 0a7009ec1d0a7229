// A system whose iconv has no converter for code page 932 (its converter modules not installed):
// the model and the user interface fail alike, and never turn a character into another one.
// Which stored bytes a dialog keeps is also checked here, since that is what files rely on.

#include "model/cp932.h"
#include "toolkit/cp932.h"
#include "toolkit/dataexchange.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <iconv.h>
#include <string>
#include <vector>

// Takes the place of the library's function for the whole of this test program.
extern "C" iconv_t iconv_open(const char *to, const char *from)
{
    if (strcasestr(to, "932") || strcasestr(from, "932")) {
        errno = EINVAL;
        return iconv_t(-1);
    }
    using Function = iconv_t (*)(const char *, const char *);
    static const auto real = reinterpret_cast<Function>(::dlsym(RTLD_NEXT, "iconv_open"));
    return real ? real(to, from) : iconv_t(-1);
}

namespace {

const std::string Replacement = "\xEF\xBF\xBD"; // U+FFFD

TEST(MissingConverter, IsReallyMissing)
{
    EXPECT_EQ(iconv_open("UTF-8", "CP932"), iconv_t(-1));
}

struct DecodeCase
{
    const char *Bytes;
    std::string Utf8;
};

// The one-byte characters are known without a converter; a two-byte character is one U+FFFD,
// its trail byte never a character of its own.
TEST(MissingConverter, BytesDecodeAlikeInTheModelAndTheWindows)
{
    const DecodeCase cases[] = {
        {"Kelro 1.0\\~", "Kelro 1.0\\~"},
        {"\xB9\xDE\xB0\xD1", "ｹﾞｰﾑ"},
        {"\x83\x50\x83\x8B", Replacement + Replacement},
        {"a\x83\x50"
         "b",
         "a" + Replacement + "b"},
        {"a\x80", "a" + Replacement},
        {"\x83 x", Replacement + " x"},
        {"a\x83", "a" + Replacement},
    };
    for (const DecodeCase &c : cases) {
        SCOPED_TRACE(c.Bytes);
        EXPECT_EQ(Cp932ToUtf8(c.Bytes), c.Utf8);
        EXPECT_EQ(fromCp932(c.Bytes), QString::fromStdString(c.Utf8));
    }
}

struct EncodeCase
{
    const char *Utf8;
    const char *Bytes;
};

// A Latin-1 byte for "é" would begin a two-byte character and change the text after it.
TEST(MissingConverter, CharactersBeyondTheOneByteOnesBecomeOneQuestionMarkEach)
{
    const EncodeCase cases[] = {
        {"Kelro 1.0\\~", "Kelro 1.0\\~"},
        {"ｹﾞｰﾑ", "\xB9\xDE\xB0\xD1"},
        {"ケルロ", "???"},
        {"éa", "?a"},
        {"a😀b", "a?b"},
        {"数€字", "???"},
        {"a\xFF"
         "b",
         "a?b"},
    };
    for (const EncodeCase &c : cases) {
        SCOPED_TRACE(c.Utf8);
        EXPECT_EQ(Utf8ToCp932(c.Utf8), c.Bytes);
        if (QString::fromUtf8(c.Utf8).toUtf8() == c.Utf8) {
            EXPECT_EQ(toCp932(QString::fromUtf8(c.Utf8)), c.Bytes);
        }
    }
    EXPECT_EQ(Utf16LeToCp932(std::string("\xB1\x30\x41\x00\x79\xFF", 6)), "?A\xB9");
}

TEST(MissingConverter, WalkGivesEveryByteOfAnUnreadableCharacterOnItsOwn)
{
    std::vector<std::string> seen;
    ForEachCp932Char("A\x83\x50\xB9\x80", [&](std::string_view bytes, std::string_view utf8) {
        seen.push_back(std::string(bytes) + "=" + (utf8.empty() ? "?" : std::string(utf8)));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"A=A", "\x83=?", "\x50=?", "\xB9=ｹ", "\x80=?"}));
}

// A comment the user leaves alone keeps its bytes, although the dialog cannot show them.
TEST(MissingConverter, DialogKeepsTheBytesOfATextLeftAlone)
{
    const std::string comment = "\x96\xE2\x91\xE8 1";
    for (const bool edited : {false, true}) {
        QWidget dialog;
        auto *edit = new QLineEdit(&dialog);
        SetControlId(edit, 100);
        std::string value = comment;
        CDataExchange fill(&dialog, false);
        DDX_Text(fill, 100, value);
        if (edited)
            edit->setText(edit->text() + QStringLiteral("ｱ"));
        CDataExchange save(&dialog, true);
        DDX_Text(save, 100, value);
        EXPECT_EQ(value, edited ? "?? 1\xB1" : comment) << edited;
    }
}

} // namespace
