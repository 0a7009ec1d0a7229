// The password check on a stored digest text: the input is the digest text, a line feed and the
// typed password. A digest is well formed exactly when a plain reading of its four fields says
// so; a well-formed one matches exactly the password that derives to its key; anything else
// matches nothing; a digest made here matches its own password and no other.
#include "collection/kelroarc.h"
#include "collection/passworddigest.h"
#include "tests/fuzz/fuzzcheck.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
// A stored count costs its iterations on every check; counts above this take the same path,
// only slower, so fuzzing derives only up to here to keep its pace.
constexpr long long DerivedIterations = 4096;
#else
constexpr long long DerivedIterations = CPasswordDigest::MaxIterations;
#endif

struct Fields
{
    long long Iterations = 0;
    std::string Salt;
    std::string Key;
};

bool isLowerHex(std::string_view text, std::size_t length)
{
    if (text.size() != length) {
        return false;
    }
    for (const char ch : text) {
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::optional<long long> decimal(std::string_view text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    long long value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') {
            return std::nullopt;
        }
        value = std::min(value * 10 + (ch - '0'), 1LL << 40);
    }
    return value;
}

// "pbkdf2-sha256$<iterations>$<32 hex>$<64 hex>", lowercase, count 1..MaxIterations.
std::optional<Fields> fieldsOf(std::string_view digest)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = digest.find('$', start)) != std::string_view::npos;
         start = end + 1) {
        parts.push_back(digest.substr(start, end - start));
    }
    parts.push_back(digest.substr(start));
    if (parts.size() != 4 || parts[0] != "pbkdf2-sha256") {
        return std::nullopt;
    }
    const std::optional<long long> iterations = decimal(parts[1]);
    if (!iterations || *iterations < 1 || *iterations > CPasswordDigest::MaxIterations ||
        !isLowerHex(parts[2], 2 * CPasswordDigest::SaltBytes) ||
        !isLowerHex(parts[3], 2 * CPasswordDigest::KeyBytes)) {
        return std::nullopt;
    }
    return Fields{*iterations, std::string(parts[2]), std::string(parts[3])};
}

CPasswordDigest::Salt saltOf(std::string_view hex)
{
    CPasswordDigest::Salt salt{};
    for (std::size_t i = 0; i < salt.size(); ++i) {
        salt[i] =
            static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(2 * i, 2)), nullptr, 16));
    }
    return salt;
}

std::string keyOf(std::string_view digest)
{
    return std::string(digest.substr(digest.rfind('$') + 1));
}

void checkStoredDigest(std::string_view digest, std::string_view password)
{
    const std::optional<Fields> fields = fieldsOf(digest);
    FUZZ_CHECK(CPasswordDigest::IsWellFormed(digest) == fields.has_value());
    if (fields && fields->Iterations > DerivedIterations) {
        return;
    }
    const bool matches = CPasswordDigest::Matches(digest, password);
    if (fields) {
        const std::string derived = CPasswordDigest::Create(
            password, static_cast<int>(fields->Iterations), saltOf(fields->Salt));
        FUZZ_CHECK(!derived.empty());
        FUZZ_CHECK(matches == (keyOf(derived) == fields->Key));
    } else {
        FUZZ_CHECK(!matches);
    }

    // The collection's checks follow the digest's; without one only the empty text matches.
    CKelroArc arc;
    arc.SetPasswordDigest(std::string(digest));
    FUZZ_CHECK(arc.CheckPassword() == (digest.empty() ? 0 : 1));
    const bool expected = digest.empty() ? password.empty() : matches;
    FUZZ_CHECK(arc.CheckPassword(password) == (expected ? 1 : 0));
}

void checkFreshDigest(std::string_view password, std::size_t size)
{
    const int iterations = 1 + static_cast<int>(size % 3);
    const std::string digest = CPasswordDigest::Create(password, iterations);
    FUZZ_CHECK(fieldsOf(digest).has_value());
    FUZZ_CHECK(CPasswordDigest::Matches(digest, password));
    FUZZ_CHECK(!CPasswordDigest::Matches(digest, std::string(password) + "x"));
    // HMAC pads its key with zero bytes, so a password of zero bytes alone also matches a
    // shorter one; any other password differs from itself without its first byte.
    if (password.find_first_not_of('\0') != std::string_view::npos) {
        FUZZ_CHECK(!CPasswordDigest::Matches(digest, password.substr(1)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view digest = input.substr(0, newline);
    const std::string_view password =
        newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    checkStoredDigest(digest, password);
    checkFreshDigest(password, size);
    return 0;
}
