// Counting the digits of a mask: with the processor's instruction where it has one, by the
// library elsewhere and at compile time, always the same count.
#include "model/boarddigits.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

static_assert(bitCount(0) == 0 && bitCount(AllDigits) == 9 && bitCount(0xFFFFFFFFu) == 32);

int countedOneByOne(unsigned mask)
{
    int count = 0;
    for (; mask != 0; mask >>= 1)
        count += static_cast<int>(mask & 1);
    return count;
}

TEST(BitCount, EveryMaskOfSixteenBitsAndTheHighBits)
{
    for (unsigned mask = 0; mask < 0x10000; ++mask)
        ASSERT_EQ(bitCount(mask), countedOneByOne(mask)) << mask;
    for (const unsigned mask : {0x80000000u, 0xFFFF0000u, 0xFFFFFFFFu, 0x12345678u})
        EXPECT_EQ(bitCount(mask), countedOneByOne(mask)) << mask;
}

#if (defined(__x86_64__) || defined(__i386__)) && !defined(__POPCNT__)
// The choice follows the processor, as the system describes it.
TEST(BitCount, UsesTheInstructionExactlyWhereTheProcessorHasIt)
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line) && !line.starts_with("flags")) {
    }
    if (!line.starts_with("flags"))
        GTEST_SKIP() << "the system does not list the processor's features";
    EXPECT_EQ(ProcessorCountsBits, (line + " ").find(" popcnt ") != std::string::npos);
}
#endif

} // namespace
