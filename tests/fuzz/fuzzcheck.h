#pragma once

#include <cstdio>
#include <cstdlib>

// A property every input must keep. A failure aborts, so that libFuzzer records the input as a
// finding and a corpus replay fails its test.
[[noreturn]] inline void FuzzCheckFailed(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, condition);
    std::abort();
}

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            FuzzCheckFailed(#condition, __FILE__, __LINE__);                                       \
        }                                                                                          \
    } while (false)
