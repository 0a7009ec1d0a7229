#include "collection/cryptolibrary.h"
#include "collection/kelroarc.h"
#include "collection/passworddigest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// "ケルロ" in code page 932, salt 00..0f, 1000 iterations; the key was derived independently.
constexpr std::string_view Password = "\x83\x50\x83\x8B\x83\x8D";
constexpr std::string_view KnownDigest =
    "pbkdf2-sha256$1000$000102030405060708090a0b0c0d0e0f$"
    "534bc7c076babe05bb5c7cd55df6e3c32d9ad82b15a7b2f1f76a7b1f540d7401";

CPasswordDigest::Salt countingSalt()
{
    CPasswordDigest::Salt salt{};
    for (std::size_t i = 0; i < salt.size(); ++i) {
        salt[i] = static_cast<std::uint8_t>(i);
    }
    return salt;
}

TEST(PasswordDigest, DerivesFromTheCodePageBytes)
{
    EXPECT_EQ(CPasswordDigest::Create(Password, 1000, countingSalt()), KnownDigest);
    EXPECT_TRUE(CPasswordDigest::Matches(KnownDigest, Password));
    EXPECT_FALSE(CPasswordDigest::Matches(KnownDigest, "\xE3\x82\xB1\xE3\x83\xAB\xE3\x83\xAD"))
        << "the UTF-8 form of the same text is another password";
    EXPECT_FALSE(CPasswordDigest::Matches(KnownDigest, ""));
}

// The check with progress derives step by step; the library's own derivation made the digests.
// Passwords longer than a block of the hash are hashed first, as RFC 2104 asks.
TEST(PasswordDigest, CheckWithProgressAgreesWithTheLibrarysDerivation)
{
    const std::string longPassword(100, 'p');
    for (const int iterations : {1, 2, 4095, 4096, 4097, 10000}) {
        for (const std::string_view password :
             {std::string_view(), Password, std::string_view(longPassword)}) {
            SCOPED_TRACE(testing::Message()
                         << iterations << " iterations, " << password.size() << " bytes");
            const std::string digest =
                CPasswordDigest::Create(password, iterations, countingSalt());
            int reports = 0;
            int lastDone = 0;
            const auto progress = [&](int done, int total) {
                EXPECT_GT(done, lastDone);
                EXPECT_LT(done, total);
                EXPECT_EQ(total, iterations);
                lastDone = done;
                ++reports;
                return true;
            };
            EXPECT_EQ(CPasswordDigest::Matches(digest, password, progress), std::optional(true));
            lastDone = 0;
            EXPECT_EQ(CPasswordDigest::Matches(digest, "other", progress), std::optional(false));
            EXPECT_EQ(reports, 2 * ((iterations - 1) / 4096));
        }
    }
    EXPECT_EQ(CPasswordDigest::Matches(KnownDigest, Password, [](int, int) { return true; }),
              std::optional(true));
}

TEST(PasswordDigest, CheckStopsWhenTheProgressSaysSo)
{
    const std::string digest = CPasswordDigest::Create("secret", 20000, countingSalt());
    int reports = 0;
    const std::optional<bool> stopped =
        CPasswordDigest::Matches(digest, "secret", [&](int, int) { return ++reports < 2; });
    EXPECT_EQ(stopped, std::nullopt);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(CPasswordDigest::Matches("not a digest", "x", [](int, int) { return false; }),
              std::optional(false));
}

TEST(PasswordDigest, EveryDigestGetsAFreshSalt)
{
    const std::string first = CPasswordDigest::Create("secret", 1000);
    const std::string second = CPasswordDigest::Create("secret", 1000);
    EXPECT_NE(first, second);
    EXPECT_TRUE(CPasswordDigest::Matches(first, "secret"));
    EXPECT_TRUE(CPasswordDigest::Matches(second, "secret"));
}

TEST(PasswordDigest, IterationCountsOutsideTheLimitsAreRefused)
{
    EXPECT_EQ(CPasswordDigest::Create("x", 0), "");
    EXPECT_EQ(CPasswordDigest::Create("x", CPasswordDigest::MaxIterations + 1), "");
}

struct MalformedCase
{
    const char *Name;
    std::string Digest;
    friend void PrintTo(const MalformedCase &c, std::ostream *out) { *out << c.Name; }
};

class PasswordDigestMalformed : public testing::TestWithParam<MalformedCase>
{};

std::string withField(int index, std::string_view value)
{
    std::string fields[4] = {"pbkdf2-sha256", "1000", "000102030405060708090a0b0c0d0e0f",
                             "534bc7c076babe05bb5c7cd55df6e3c32d9ad82b15a7b2f1f76a7b1f540d7401"};
    fields[index] = value;
    return fields[0] + "$" + fields[1] + "$" + fields[2] + "$" + fields[3];
}

TEST_P(PasswordDigestMalformed, MatchesNothing)
{
    const std::string &digest = GetParam().Digest;
    EXPECT_FALSE(CPasswordDigest::IsWellFormed(digest));
    EXPECT_FALSE(CPasswordDigest::Matches(digest, Password));
    EXPECT_FALSE(CPasswordDigest::Matches(digest, ""));
    CKelroArc arc;
    arc.SetPasswordDigest(digest);
    EXPECT_EQ(arc.CheckPassword(), 1) << "text of another form still protects";
    EXPECT_EQ(arc.CheckPassword(Password), 0);
    EXPECT_EQ(arc.CheckPassword(""), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Digests, PasswordDigestMalformed,
    testing::Values(
        MalformedCase{"ZeroIterations", withField(1, "0")},
        MalformedCase{"NoIterations", withField(1, "")},
        MalformedCase{"NegativeIterations", withField(1, "-1000")},
        MalformedCase{"SignedIterations", withField(1, "+1000")},
        MalformedCase{"BlankInIterations", withField(1, " 1000")},
        MalformedCase{"HexIterations", withField(1, "0x3e8")},
        MalformedCase{"TooManyIterations", withField(1, "2000001")},
        MalformedCase{"CraftedToBeSlow", withField(1, "9999999")},
        MalformedCase{"OverflowingIterations", withField(1, "4294968296")},
        MalformedCase{"UppercaseSalt", withField(2, "000102030405060708090A0B0C0D0E0F")},
        MalformedCase{"ShortSalt", withField(2, "000102030405060708090a0b0c0d0e0")},
        MalformedCase{"LongSalt", withField(2, "000102030405060708090a0b0c0d0e0f0")},
        MalformedCase{"NonHexSalt", withField(2, "g00102030405060708090a0b0c0d0e0f")},
        MalformedCase{
            "UppercaseKey",
            withField(3, "534BC7C076BABE05BB5C7CD55DF6E3C32D9AD82B15A7B2F1F76A7B1F540D7401")},
        MalformedCase{
            "ShortKey",
            withField(3, "534bc7c076babe05bb5c7cd55df6e3c32d9ad82b15a7b2f1f76a7b1f540d74")},
        MalformedCase{"OtherScheme", withField(0, "pbkdf2-sha1")},
        MalformedCase{"UppercaseScheme", withField(0, "PBKDF2-SHA256")},
        MalformedCase{"ExtraField", std::string(KnownDigest) + "$"},
        MalformedCase{"MissingField", "pbkdf2-sha256$1000$000102030405060708090a0b0c0d0e0f"},
        MalformedCase{"PlainText", "ケルロ"}),
    [](const testing::TestParamInfo<MalformedCase> &info) { return info.param.Name; });

TEST(PasswordDigest, BoundaryIterationCountsAreWellFormed)
{
    EXPECT_TRUE(CPasswordDigest::IsWellFormed(withField(1, "2000000")));
    EXPECT_TRUE(CPasswordDigest::IsWellFormed(withField(1, "1")));
    EXPECT_TRUE(CPasswordDigest::Matches(withField(1, "0001000"), Password))
        << "leading zeros are still the decimal count";
}

// A library that is missing or lacks one of the functions must not be half used: without it every
// digest fails as a failed derivation does.
TEST(CryptoLibrary, LoadsOnlyALibraryWithEveryFunction)
{
    EXPECT_FALSE(CCryptoLibrary::Load("libkelro-missing.so.1"));
    EXPECT_FALSE(CCryptoLibrary::Load("libc.so.6")) << "a library without the functions";
    const std::optional<CCryptoLibrary> library = CCryptoLibrary::Load("libcrypto.so.3");
    ASSERT_TRUE(library);
    EXPECT_NE(library->Pbkdf2Hmac, nullptr);
    EXPECT_NE(library->Sha256, nullptr);
    EXPECT_NE(library->RandomBytes, nullptr);
    EXPECT_NE(library->MacFinal, nullptr);
}

TEST(CollectionPassword, NewCollectionIsUnprotected)
{
    CKelroArc arc;
    EXPECT_EQ(arc.CheckPassword(), 0);
    EXPECT_EQ(arc.CheckPassword(""), 1);
    EXPECT_EQ(arc.CheckPassword("x"), 0);
}

TEST(CollectionPassword, SetPasswordProtectsWithTheStoredIterationCount)
{
    CKelroArc arc;
    ASSERT_TRUE(arc.SetPassword("secret"));
    EXPECT_EQ(arc.CheckPassword(), 1);
    EXPECT_TRUE(arc.GetPassword().starts_with("pbkdf2-sha256$600000$"));
    EXPECT_TRUE(CPasswordDigest::IsWellFormed(arc.GetPassword()));
    EXPECT_EQ(arc.CheckPassword("secret"), 1);
    EXPECT_TRUE(arc.SetPassword(""));
    EXPECT_EQ(arc.CheckPassword(), 0);
    EXPECT_EQ(arc.GetPassword(), "");
    EXPECT_EQ(arc.CheckPassword(""), 1);
}

TEST(CollectionPassword, CheckUsesTheDigestStoredInTheCollection)
{
    CKelroArc arc;
    arc.SetPasswordDigest(std::string(KnownDigest));
    EXPECT_EQ(arc.CheckPassword(), 1);
    EXPECT_EQ(arc.CheckPassword(Password), 1);
    EXPECT_EQ(arc.CheckPassword(""), 0);
    EXPECT_EQ(arc.CheckPassword("\x83\x50\x83\x8B"), 0);
}

} // namespace
