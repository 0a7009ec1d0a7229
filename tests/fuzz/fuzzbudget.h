#pragma once

#include <cstddef>
#include <cstdint>

// What a read of `size` input bytes may cost: heap at its peak and processor time, both a
// constant plus a share per byte. Measured from construction to Check.
//
// The heap is metered only where AddressSanitizer offers allocation hooks (the sanitizer and
// fuzz builds); processor time only in fuzz builds, since tests are not timed.
class CFuzzBudget
{
public:
    static constexpr std::int64_t FixedBytes = 1 << 20;
    static constexpr std::int64_t BytesPerInputByte = 64;
    static constexpr double FixedSeconds = 0.25;
    static constexpr double SecondsPerInputByte = 20e-6;

    explicit CFuzzBudget(std::size_t size, std::int64_t fixedBytes = FixedBytes);
    CFuzzBudget(const CFuzzBudget &) = delete;
    CFuzzBudget &operator=(const CFuzzBudget &) = delete;

    // Aborts with a report when the read went over its budget.
    void Check(const char *what) const;

    static bool MetersHeap();

private:
    std::size_t Size;
    std::int64_t FixedHeap;
    std::int64_t StartLive;
    double StartSeconds;
};
