#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The stored form of a collection password: "pbkdf2-sha256$<iterations>$<salt>$<key>", the
// salt 16 random bytes and the key 32 bytes of PBKDF2 with HMAC-SHA-256, both in lowercase
// hexadecimal. The derivation input is the password's code page 932 bytes.
class CPasswordDigest
{
public:
    static constexpr int DefaultIterations = 600000;
    // A stored count above this is refused, so that a file cannot make each check take seconds;
    // it leaves room to raise the default more than threefold.
    static constexpr int MaxIterations = 2000000;
    static constexpr std::size_t SaltBytes = 16;
    static constexpr std::size_t KeyBytes = 32;
    using Salt = std::array<std::uint8_t, SaltBytes>;

    // The digest text with a fresh random salt; empty when no salt could be drawn or the
    // iteration count is outside 1..MaxIterations.
    static std::string Create(std::string_view password, int iterations = DefaultIterations);
    static std::string Create(std::string_view password, int iterations, const Salt &salt);

    // Whether password derives to the stored key. A digest that is not well formed matches
    // nothing.
    static bool Matches(std::string_view digest, std::string_view password);
    // How far a derivation has come, in steps; false stops it.
    using Progress = std::function<bool(int done, int total)>;
    // The same, telling the progress as the derivation goes; nothing when it was stopped.
    static std::optional<bool> Matches(std::string_view digest, std::string_view password,
                                       const Progress &progress);
    static bool IsWellFormed(std::string_view digest);
    // Whether digests can be made and checked here: the cryptographic library is there.
    static bool IsAvailable();
};
