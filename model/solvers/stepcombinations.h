#pragma once

#include <array>
#include <bit>

// Calls visit(subset) for every subset of the bits of allowed (a mask of up to 16 bits) with
// size members, smallest subset first, until visit returns true.
template<typename Visit>
bool ForEachSubset(unsigned allowed, int size, Visit visit)
{
    std::array<unsigned, 16> bits{};
    int count = 0;
    for (unsigned rest = allowed; rest != 0 && count < 16; rest &= rest - 1)
        bits[count++] = rest & (0u - rest);
    if (size < 1 || size > count)
        return false;
    // Gosper's step through the size-member subsets of count indexes, in increasing order; the
    // bits of allowed keep that order.
    for (unsigned chosen = (1u << size) - 1; chosen < (1u << count);) {
        unsigned subset = 0;
        for (unsigned c = chosen; c != 0; c &= c - 1)
            subset |= bits[std::countr_zero(c)];
        if (visit(subset))
            return true;
        const unsigned lowest = chosen & (0u - chosen);
        const unsigned ripple = chosen + lowest;
        chosen = ripple | (((chosen ^ ripple) >> 2) / lowest);
    }
    return false;
}
