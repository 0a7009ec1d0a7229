#include "tests/fuzz/fuzzbudget.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#if defined(__SANITIZE_ADDRESS__)
#define KELRO_HEAP_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELRO_HEAP_HOOKS 1
#endif
#endif

#ifdef KELRO_HEAP_HOOKS
extern "C" {
std::size_t __sanitizer_get_allocated_size(const volatile void *pointer);
int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void *,
                                                                 std::size_t),
                                              void (*freeHook)(const volatile void *));
}
#endif

namespace {

// Live heap bytes and the highest value since the last reset; signed, since blocks allocated
// before a reset may be freed after it.
std::atomic<std::int64_t> liveBytes{0};
std::atomic<std::int64_t> peakBytes{0};

#ifdef KELRO_HEAP_HOOKS
void onMalloc(const volatile void *, std::size_t size)
{
    const std::int64_t live = liveBytes += static_cast<std::int64_t>(size);
    std::int64_t peak = peakBytes.load();
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
}

void onFree(const volatile void *pointer)
{
    liveBytes -= static_cast<std::int64_t>(__sanitizer_get_allocated_size(pointer));
}

const bool hooksInstalled = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
#else
const bool hooksInstalled = false;
#endif

double processSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

CFuzzBudget::CFuzzBudget(std::size_t size, std::int64_t fixedBytes)
    : Size(size)
    , FixedHeap(fixedBytes)
    , StartLive(liveBytes.load())
    , StartSeconds(processSeconds())
{
    peakBytes = StartLive;
}

bool CFuzzBudget::MetersHeap()
{
    return hooksInstalled;
}

void CFuzzBudget::Check(const char *what) const
{
    const auto size = static_cast<std::int64_t>(Size);
    const std::int64_t heap = peakBytes.load() - StartLive;
    const std::int64_t heapLimit = FixedHeap + BytesPerInputByte * size;
    if (hooksInstalled && heap > heapLimit) {
        std::fprintf(stderr, "%s: %lld heap bytes at the peak for %lld input bytes (limit %lld)\n",
                     what, static_cast<long long>(heap), static_cast<long long>(size),
                     static_cast<long long>(heapLimit));
        std::abort();
    }
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    const double seconds = processSeconds() - StartSeconds;
    const double secondsLimit = FixedSeconds + SecondsPerInputByte * static_cast<double>(size);
    if (seconds > secondsLimit) {
        std::fprintf(stderr, "%s: %.3f s for %lld input bytes (limit %.3f s)\n", what, seconds,
                     static_cast<long long>(size), secondsLimit);
        std::abort();
    }
#endif
}
