#include "failingrandom.h"

#include <atomic>
#include <dlfcn.h>

namespace {

std::atomic<bool> failing{false};

} // namespace

CFailingRandom::CFailingRandom()
{
    failing.store(true);
}

CFailingRandom::~CFailingRandom()
{
    failing.store(false);
}

// Takes the place of the library's function for the code of this program.
extern "C" int RAND_bytes(unsigned char *buffer, int count)
{
    if (failing.load())
        return 0;
    using Function = int (*)(unsigned char *, int);
    static const auto real = reinterpret_cast<Function>(::dlsym(RTLD_NEXT, "RAND_bytes"));
    return real ? real(buffer, count) : 0;
}
