#pragma once

#include <cstddef>

// While one is alive, any single allocation larger than the limit throws std::bad_alloc, as a
// collection too large for memory would. Replaces the global operator new of its test program.
class CAllocationLimit
{
public:
    explicit CAllocationLimit(std::size_t bytes);
    ~CAllocationLimit();
    CAllocationLimit(const CAllocationLimit &) = delete;
    CAllocationLimit &operator=(const CAllocationLimit &) = delete;
};
