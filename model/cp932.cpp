#include "model/cp932.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {

constexpr const char *CodePage = "CP932";
constexpr std::string_view Replacement = "\xEF\xBF\xBD"; // U+FFFD

// One conversion descriptor for the length of a call.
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
                iconv(Handle, nullptr, nullptr, nullptr, nullptr);
                return false;
            }
        }
        return true;
    }

private:
    iconv_t Handle;
};

// Length of the malformed or unconvertible UTF-8 character at the front of text: the lead byte
// with the continuation bytes that follow it, as far as they go.
std::size_t utf8SequenceLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    length = std::min(length, text.size());
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return i;
        }
    }
    return length;
}

// A surrogate pair is one character of two units; anything else is one unit.
std::size_t utf16SequenceLength(std::string_view text)
{
    if (text.size() < 4) {
        return std::min<std::size_t>(text.size(), 2);
    }
    const unsigned first = static_cast<unsigned char>(text[0]) | static_cast<unsigned char>(text[1])
                                                                     << 8;
    const unsigned second =
        static_cast<unsigned char>(text[2]) | static_cast<unsigned char>(text[3]) << 8;
    const bool pair = first >= 0xD800 && first <= 0xDBFF && second >= 0xDC00 && second <= 0xDFFF;
    return pair ? 4 : 2;
}

bool isCp932Lead(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Converts to code page 932, putting "?" for each character that does not fit.
std::string toCp932(std::string_view text, const char *from,
                    std::size_t (*characterLength)(std::string_view))
{
    std::string out;
    out.reserve(text.size());
    CIconv converter(CodePage, from);
    while (!converter.IsOpen() || !converter.Convert(text, out)) {
        if (text.empty()) {
            break;
        }
        out.push_back('?');
        text.remove_prefix(characterLength(text));
    }
    return out;
}

} // namespace

std::string Utf8ToCp932(std::string_view utf8)
{
    return toCp932(utf8, "UTF-8", utf8SequenceLength);
}

std::string Utf16LeToCp932(std::string_view utf16le)
{
    return toCp932(utf16le, "UTF-16LE", utf16SequenceLength);
}

std::string Cp932ToUtf8(std::string_view cp932)
{
    std::string out;
    out.reserve(cp932.size() * 3 / 2);
    CIconv converter("UTF-8", CodePage);
    while (!converter.IsOpen() || !converter.Convert(cp932, out)) {
        if (cp932.empty()) {
            break;
        }
        out.append(Replacement);
        cp932.remove_prefix(1);
    }
    return out;
}

void ForEachCp932Char(std::string_view cp932, const Cp932Visitor &visit)
{
    CIconv converter("UTF-8", CodePage);
    std::string utf8;
    while (!cp932.empty()) {
        const std::size_t length =
            isCp932Lead(static_cast<unsigned char>(cp932[0])) && cp932.size() >= 2 ? 2 : 1;
        std::string_view character = cp932.substr(0, length);
        std::string_view rest = character;
        utf8.clear();
        if (converter.IsOpen() && converter.Convert(rest, utf8)) {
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
        const auto lead = static_cast<unsigned char>(cp932[end]);
        const bool twoBytes = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
        const std::size_t length = twoBytes ? 2 : 1;
        if (end + length > maxBytes) {
            break;
        }
        end += length;
    }
    return std::string(cp932.substr(0, end)) + "...";
}
