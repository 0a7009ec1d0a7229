#include "collection/passworddigest.h"

#include "collection/cryptolibrary.h"

#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace {

constexpr std::string_view Scheme = "pbkdf2-sha256";
constexpr char Separator = '$';
constexpr char HexDigits[] = "0123456789abcdef";
// How many steps of a derivation run between two reports of its progress.
constexpr int ProgressSteps = 4096;

using Key = std::array<std::uint8_t, CPasswordDigest::KeyBytes>;

struct Digest
{
    int Iterations = 0;
    CPasswordDigest::Salt Salt{};
    Key StoredKey{};
};

std::vector<std::string_view> splitFields(std::string_view text)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(Separator, start);
        fields.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return fields;
        }
        start = end + 1;
    }
}

std::optional<int> parseIterations(std::string_view text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') {
            return std::nullopt;
        }
        value = value * 10 + (ch - '0');
        // Digits only ever make it larger, and checking here keeps it from overflowing.
        if (value > CPasswordDigest::MaxIterations) {
            return std::nullopt;
        }
    }
    if (value < 1) {
        return std::nullopt;
    }
    return value;
}

int hexValue(char ch)
{
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'a' && ch <= 'f') {
        return ch - 'a' + 10;
    }
    return -1;
}

template<std::size_t N>
bool parseHex(std::string_view text, std::array<std::uint8_t, N> &bytes)
{
    if (text.size() != 2 * N) {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        const int high = hexValue(text[2 * i]);
        const int low = hexValue(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return true;
}

template<std::size_t N>
std::string toHex(const std::array<std::uint8_t, N> &bytes)
{
    std::string text;
    text.reserve(2 * N);
    for (const std::uint8_t byte : bytes) {
        text.push_back(HexDigits[byte >> 4]);
        text.push_back(HexDigits[byte & 0x0F]);
    }
    return text;
}

std::optional<Digest> parseDigest(std::string_view text)
{
    const std::vector<std::string_view> fields = splitFields(text);
    if (fields.size() != 4 || fields[0] != Scheme) {
        return std::nullopt;
    }
    Digest digest;
    const std::optional<int> iterations = parseIterations(fields[1]);
    if (!iterations || !parseHex(fields[2], digest.Salt) ||
        !parseHex(fields[3], digest.StoredKey)) {
        return std::nullopt;
    }
    digest.Iterations = *iterations;
    return digest;
}

std::optional<Key> deriveKey(std::string_view password, int iterations,
                             const CPasswordDigest::Salt &salt)
{
    Key key{};
    const CCryptoLibrary *library = CCryptoLibrary::Get();
    if (library == nullptr ||
        password.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    const int done =
        library->Pbkdf2Hmac(password.data(), static_cast<int>(password.size()), salt.data(),
                            static_cast<int>(salt.size()), iterations, library->Sha256(),
                            static_cast<int>(key.size()), key.data());
    if (done != 1) {
        return std::nullopt;
    }
    return key;
}

// The library's HMAC with the password as its key, keyed once and run again and again.
class CHmac
{
public:
    CHmac(const CCryptoLibrary &library, std::string_view password)
        : Library(library)
        , Mac(library.MacFetch(nullptr, "HMAC", nullptr))
        , Context(Mac ? library.MacContextNew(Mac) : nullptr)
    {
        char digest[] = "SHA256";
        const OSSL_PARAM params[] = {library.ParamUtf8String("digest", digest, 0),
                                     library.ParamEnd()};
        // An empty key must still be a key: without one the library keeps the context unkeyed.
        static const unsigned char NoBytes[1] = {};
        const auto *key =
            password.empty() ? NoBytes : reinterpret_cast<const unsigned char *>(password.data());
        Keyed = Context != nullptr && library.MacInit(Context, key, password.size(), params) == 1;
    }
    ~CHmac()
    {
        if (Context)
            Library.MacContextFree(Context);
        if (Mac)
            Library.MacFree(Mac);
    }
    CHmac(const CHmac &) = delete;
    CHmac &operator=(const CHmac &) = delete;

    bool IsKeyed() const { return Keyed; }

    // The HMAC of the two parts one after the other; the second may be empty.
    bool Run(std::span<const std::uint8_t> first, std::span<const std::uint8_t> second, Key &out)
    {
        std::size_t length = 0;
        return Library.MacInit(Context, nullptr, 0, nullptr) == 1 &&
               Library.MacUpdate(Context, first.data(), first.size()) == 1 &&
               (second.empty() || Library.MacUpdate(Context, second.data(), second.size()) == 1) &&
               Library.MacFinal(Context, out.data(), &length, out.size()) == 1 &&
               length == out.size();
    }

private:
    const CCryptoLibrary &Library;
    EVP_MAC *Mac;
    EVP_MAC_CTX *Context;
    bool Keyed = false;
};

// PBKDF2 (RFC 8018) for a key of one HMAC block, as the library derives it, step by step:
// U1 = HMAC(P, S || 1), Ui = HMAC(P, Ui-1), the key the exclusive or of all of them. The
// progress hears of every block of steps; nothing when it says stop or the library fails.
std::optional<Key> deriveKeyInSteps(std::string_view password, int iterations,
                                    const CPasswordDigest::Salt &salt,
                                    const CPasswordDigest::Progress &progress)
{
    const CCryptoLibrary *library = CCryptoLibrary::Get();
    if (library == nullptr) {
        return std::nullopt;
    }
    CHmac hmac(*library, password);
    constexpr std::array<std::uint8_t, 4> FirstBlock{0, 0, 0, 1};
    Key step{};
    if (!hmac.IsKeyed() || !hmac.Run(salt, FirstBlock, step)) {
        return std::nullopt;
    }
    Key key = step;
    for (int done = 1; done < iterations; ++done) {
        if (done % ProgressSteps == 0 && !progress(done, iterations)) {
            return std::nullopt;
        }
        const Key previous = step;
        if (!hmac.Run(previous, {}, step)) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < key.size(); ++i) {
            key[i] ^= step[i];
        }
    }
    return key;
}

// Takes as long for every pair of keys, wherever they first differ.
bool sameKey(const Key &first, const Key &second)
{
    std::uint8_t difference = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        difference |= first[i] ^ second[i];
    }
    return difference == 0;
}

} // namespace

std::string CPasswordDigest::Create(std::string_view password, int iterations)
{
    Salt salt{};
    const CCryptoLibrary *library = CCryptoLibrary::Get();
    if (library == nullptr ||
        library->RandomBytes(salt.data(), static_cast<int>(salt.size())) != 1) {
        return {};
    }
    return Create(password, iterations, salt);
}

std::string CPasswordDigest::Create(std::string_view password, int iterations, const Salt &salt)
{
    if (iterations < 1 || iterations > MaxIterations) {
        return {};
    }
    const std::optional<Key> key = deriveKey(password, iterations, salt);
    if (!key) {
        return {};
    }
    std::string text(Scheme);
    text += Separator;
    text += std::to_string(iterations);
    text += Separator;
    text += toHex(salt);
    text += Separator;
    text += toHex(*key);
    return text;
}

bool CPasswordDigest::Matches(std::string_view digest, std::string_view password)
{
    return Matches(digest, password, [](int, int) { return true; }).value_or(false);
}

std::optional<bool> CPasswordDigest::Matches(std::string_view digest, std::string_view password,
                                             const Progress &progress)
{
    const std::optional<Digest> stored = parseDigest(digest);
    if (!stored) {
        return false;
    }
    bool stopped = false;
    const std::optional<Key> key =
        deriveKeyInSteps(password, stored->Iterations, stored->Salt, [&](int done, int total) {
            stopped = !progress(done, total);
            return !stopped;
        });
    if (stopped) {
        return std::nullopt;
    }
    return key && sameKey(*key, stored->StoredKey);
}

bool CPasswordDigest::IsWellFormed(std::string_view digest)
{
    return parseDigest(digest).has_value();
}

bool CPasswordDigest::IsAvailable()
{
    return CCryptoLibrary::Get() != nullptr;
}
