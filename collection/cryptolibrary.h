#pragma once

#include <openssl/core.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <optional>

// The functions of OpenSSL's libcrypto that password digests use. The library is loaded at run
// time, not linked, so that programs and commands that never touch a password do not pay for
// loading it at start-up.
struct CCryptoLibrary
{
    decltype(&PKCS5_PBKDF2_HMAC) Pbkdf2Hmac = nullptr;
    decltype(&EVP_sha256) Sha256 = nullptr;
    decltype(&RAND_bytes) RandomBytes = nullptr;
    // HMAC one step at a time, for a derivation that reports its progress and can stop.
    decltype(&EVP_MAC_fetch) MacFetch = nullptr;
    decltype(&EVP_MAC_free) MacFree = nullptr;
    decltype(&EVP_MAC_CTX_new) MacContextNew = nullptr;
    decltype(&EVP_MAC_CTX_free) MacContextFree = nullptr;
    decltype(&EVP_MAC_init) MacInit = nullptr;
    decltype(&EVP_MAC_update) MacUpdate = nullptr;
    decltype(&EVP_MAC_final) MacFinal = nullptr;
    decltype(&OSSL_PARAM_construct_utf8_string) ParamUtf8String = nullptr;
    decltype(&OSSL_PARAM_construct_end) ParamEnd = nullptr;

    // libcrypto.so.3, loaded on the first call from any thread and kept to the end of the
    // process; null when the library or one of its functions is missing.
    static const CCryptoLibrary *Get();
    // The functions from the named library, or from the program where it defines them itself;
    // nothing when the library or one of them cannot be loaded.
    static std::optional<CCryptoLibrary> Load(const char *fileName);
};
