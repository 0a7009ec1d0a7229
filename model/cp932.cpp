#include "model/cp932.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {

constexpr const char *CodePage = "CP932";
constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char32_t NoCharacter = 0xFFFFFFFF; // a byte sequence that is no character

// The code page's one-byte characters beyond ASCII: the half-width katakana.
constexpr unsigned char KatakanaFirstByte = 0xA1;
constexpr unsigned char KatakanaLastByte = 0xDF;
constexpr char32_t KatakanaFirst = 0xFF61;

// A conversion descriptor of iconv.
class CIconv
{
public:
    CIconv(const char *to, const char *from)
        : Handle(iconv_open(to, from))
    {}
    ~CIconv()
    {
        if (IsOpen()) {
            iconv_close(Handle);
        }
    }
    CIconv(const CIconv &) = delete;
    CIconv &operator=(const CIconv &) = delete;

    bool IsOpen() const { return Handle != reinterpret_cast<iconv_t>(-1); }

    // Back to the initial state, before a new text.
    void Reset() { iconv(Handle, nullptr, nullptr, nullptr, nullptr); }

    // Converts as much of in as it can, appending to out; returns false at a character that
    // cannot be converted, with in left at that character.
    bool Convert(std::string_view &in, std::string &out)
    {
        char buffer[1024];
        while (!in.empty()) {
            char *source = const_cast<char *>(in.data());
            std::size_t sourceLeft = in.size();
            char *target = buffer;
            std::size_t targetLeft = sizeof buffer;
            const std::size_t done = iconv(Handle, &source, &sourceLeft, &target, &targetLeft);
            const int error = errno;
            out.append(buffer, static_cast<std::size_t>(target - buffer));
            in.remove_prefix(in.size() - sourceLeft);
            if (done == static_cast<std::size_t>(-1) && error != E2BIG) {
                Reset();
                return false;
            }
        }
        return true;
    }

private:
    iconv_t Handle;
};

// One descriptor per direction and thread, opened on first use: opening one costs more than
// converting a comment.
CIconv &fromUtf8Converter()
{
    thread_local CIconv converter(CodePage, "UTF-8");
    return converter;
}

CIconv &fromUtf16LeConverter()
{
    thread_local CIconv converter(CodePage, "UTF-16LE");
    return converter;
}

CIconv &toUtf8Converter()
{
    thread_local CIconv converter("UTF-8", CodePage);
    return converter;
}

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The character of a byte that stands for one on its own, or NoCharacter.
char32_t oneByteCharacter(unsigned char byte)
{
    if (byte < 0x80) {
        return byte;
    }
    if (byte >= KatakanaFirstByte && byte <= KatakanaLastByte) {
        return KatakanaFirst + (byte - KatakanaFirstByte);
    }
    return NoCharacter;
}

// The byte of a one-byte character, or -1.
int oneByteCode(char32_t c)
{
    if (c < 0x80) {
        return static_cast<int>(c);
    }
    if (c >= KatakanaFirst && c <= KatakanaFirst + (KatakanaLastByte - KatakanaFirstByte)) {
        return static_cast<int>(KatakanaFirstByte + (c - KatakanaFirst));
    }
    return -1;
}

bool isCp932Lead(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool isCp932Trail(unsigned char byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// The bytes of the character at the front of the text as the code page lays them out: a lead
// byte with its trail byte, else one byte. Without a converter that is all that can be told of
// a two-byte character; its trail byte must not be read as a character of its own.
std::size_t cp932Length(std::string_view text)
{
    const bool pair = text.size() >= 2 && isCp932Lead(static_cast<unsigned char>(text[0])) &&
                      isCp932Trail(static_cast<unsigned char>(text[1]));
    return pair ? 2 : 1;
}

// The character at the front of a Unicode text and the bytes it takes. A malformed one is
// NoCharacter over its lead unit with the continuation that follows, as far as it goes.
struct Decoded
{
    char32_t Character;
    std::size_t Length;
};

Decoded nextUtf8(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t expected = 1;
    char32_t value = lead;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        expected = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        expected = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        expected = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else if (lead >= 0x80) {
        return {NoCharacter, 1};
    }
    const std::size_t length = std::min(expected, text.size());
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return {NoCharacter, i};
        }
        value = value << 6 | (next & 0x3F);
    }
    const bool valid = length == expected && value >= smallest && value <= 0x10FFFF &&
                       (value < 0xD800 || value > 0xDFFF);
    return {valid ? value : NoCharacter, length};
}

// A surrogate pair is one character of two units; anything else is one unit.
Decoded nextUtf16Le(std::string_view text)
{
    if (text.size() < 2) {
        return {NoCharacter, text.size()};
    }
    const auto unitAt = [&](std::size_t i) {
        return char32_t(static_cast<unsigned char>(text[i]) |
                        static_cast<unsigned char>(text[i + 1]) << 8);
    };
    const char32_t first = unitAt(0);
    if (first >= 0xD800 && first <= 0xDBFF && text.size() >= 4) {
        const char32_t second = unitAt(2);
        if (second >= 0xDC00 && second <= 0xDFFF) {
            return {0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00), 4};
        }
    }
    const bool surrogate = first >= 0xD800 && first <= 0xDFFF;
    return {surrogate ? NoCharacter : first, 2};
}

// Converts to code page 932, putting "?" for each character that does not fit.
std::string toCp932(std::string_view text, CIconv &converter, Decoded (*next)(std::string_view))
{
    std::string out;
    out.reserve(text.size());
    if (!converter.IsOpen()) {
        while (!text.empty()) {
            const Decoded decoded = next(text);
            const int code = oneByteCode(decoded.Character);
            out.push_back(code >= 0 ? static_cast<char>(code) : '?');
            text.remove_prefix(decoded.Length);
        }
        return out;
    }
    converter.Reset();
    while (!converter.Convert(text, out)) {
        if (text.empty()) {
            break;
        }
        out.push_back('?');
        text.remove_prefix(next(text).Length);
    }
    return out;
}

// Without a converter: the one-byte characters, and every byte of the others on its own.
void forEachOneByteChar(std::string_view cp932, const Cp932Visitor &visit)
{
    std::string utf8;
    while (!cp932.empty()) {
        const std::size_t length = cp932Length(cp932);
        const char32_t c =
            length == 1 ? oneByteCharacter(static_cast<unsigned char>(cp932[0])) : NoCharacter;
        utf8.clear();
        if (c != NoCharacter) {
            appendUtf8(utf8, c);
        }
        for (std::size_t i = 0; i < length; ++i) {
            visit(cp932.substr(i, 1), utf8);
        }
        cp932.remove_prefix(length);
    }
}

} // namespace

std::string Utf8ToCp932(std::string_view utf8)
{
    return toCp932(utf8, fromUtf8Converter(), nextUtf8);
}

std::string Utf16LeToCp932(std::string_view utf16le)
{
    return toCp932(utf16le, fromUtf16LeConverter(), nextUtf16Le);
}

std::string Cp932ToUtf8(std::string_view cp932)
{
    std::string out;
    out.reserve(cp932.size() * 3 / 2);
    CIconv &converter = toUtf8Converter();
    if (!converter.IsOpen()) {
        while (!cp932.empty()) {
            const std::size_t length = cp932Length(cp932);
            const char32_t c =
                length == 1 ? oneByteCharacter(static_cast<unsigned char>(cp932[0])) : NoCharacter;
            appendUtf8(out, c == NoCharacter ? ReplacementCharacter : c);
            cp932.remove_prefix(length);
        }
        return out;
    }
    converter.Reset();
    while (!converter.Convert(cp932, out)) {
        if (cp932.empty()) {
            break;
        }
        appendUtf8(out, ReplacementCharacter);
        cp932.remove_prefix(1);
    }
    return out;
}

void ForEachCp932Char(std::string_view cp932, const Cp932Visitor &visit)
{
    CIconv &converter = toUtf8Converter();
    if (!converter.IsOpen()) {
        forEachOneByteChar(cp932, visit);
        return;
    }
    converter.Reset();
    std::string utf8;
    while (!cp932.empty()) {
        const std::size_t length =
            isCp932Lead(static_cast<unsigned char>(cp932[0])) && cp932.size() >= 2 ? 2 : 1;
        std::string_view character = cp932.substr(0, length);
        std::string_view rest = character;
        utf8.clear();
        if (converter.Convert(rest, utf8)) {
            visit(character, utf8);
            cp932.remove_prefix(length);
        } else {
            visit(cp932.substr(0, 1), std::string_view());
            cp932.remove_prefix(1);
        }
    }
}

std::string Cp932Prefix(std::string_view cp932, std::size_t maxBytes)
{
    if (cp932.size() <= maxBytes) {
        return std::string(cp932);
    }
    std::size_t end = 0;
    while (end < maxBytes) {
        const std::size_t length = isCp932Lead(static_cast<unsigned char>(cp932[end])) ? 2 : 1;
        if (end + length > maxBytes) {
            break;
        }
        end += length;
    }
    return std::string(cp932.substr(0, end)) + "...";
}
