#include "collection/cryptolibrary.h"

#include <dlfcn.h>

namespace {

// A function the program itself defines comes first, as it would if the library were linked:
// that is how a stand-in (a random source that fails, a preloaded library) reaches this code.
template<typename Function>
bool resolve(void *library, const char *name, Function &function)
{
    void *address = ::dlsym(RTLD_DEFAULT, name);
    if (address == nullptr) {
        address = ::dlsym(library, name);
    }
    function = reinterpret_cast<Function>(address);
    return function != nullptr;
}

} // namespace

const CCryptoLibrary *CCryptoLibrary::Get()
{
    static const std::optional<CCryptoLibrary> library = Load("libcrypto.so.3");
    return library ? &*library : nullptr;
}

std::optional<CCryptoLibrary> CCryptoLibrary::Load(const char *fileName)
{
    void *handle = ::dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return std::nullopt;
    }
    CCryptoLibrary library;
    if (!resolve(handle, "PKCS5_PBKDF2_HMAC", library.Pbkdf2Hmac) ||
        !resolve(handle, "EVP_sha256", library.Sha256) ||
        !resolve(handle, "RAND_bytes", library.RandomBytes) ||
        !resolve(handle, "EVP_MAC_fetch", library.MacFetch) ||
        !resolve(handle, "EVP_MAC_free", library.MacFree) ||
        !resolve(handle, "EVP_MAC_CTX_new", library.MacContextNew) ||
        !resolve(handle, "EVP_MAC_CTX_free", library.MacContextFree) ||
        !resolve(handle, "EVP_MAC_init", library.MacInit) ||
        !resolve(handle, "EVP_MAC_update", library.MacUpdate) ||
        !resolve(handle, "EVP_MAC_final", library.MacFinal) ||
        !resolve(handle, "OSSL_PARAM_construct_utf8_string", library.ParamUtf8String) ||
        !resolve(handle, "OSSL_PARAM_construct_end", library.ParamEnd)) {
        ::dlclose(handle);
        return std::nullopt;
    }
    // The handle is never closed: the functions stay in use to the end of the process.
    return library;
}
