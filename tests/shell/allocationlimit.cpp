#include "allocationlimit.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> limit{0}; // 0: no limit

void *allocate(std::size_t size)
{
    const std::size_t bound = limit.load(std::memory_order_relaxed);
    if (bound != 0 && size > bound)
        throw std::bad_alloc();
    if (void *block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

} // namespace

CAllocationLimit::CAllocationLimit(std::size_t bytes)
{
    limit.store(bytes);
}

CAllocationLimit::~CAllocationLimit()
{
    limit.store(0);
}

void *operator new(std::size_t size)
{
    return allocate(size);
}

void *operator new[](std::size_t size)
{
    return allocate(size);
}

void operator delete(void *block) noexcept
{
    std::free(block);
}

void operator delete[](void *block) noexcept
{
    std::free(block);
}

void operator delete(void *block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete[](void *block, std::size_t) noexcept
{
    std::free(block);
}
