/*
 * Replaces the global operator new to count each call atomically before allocating with malloc, a
 * zero size asking for one byte; both deletes call free.
 */
#include "tests/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> gAllocations{0};
}

std::size_t zackenstern::testing::allocationCount()
{
    return gAllocations.load();
}

void* operator new(std::size_t size)
{
    ++gAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
