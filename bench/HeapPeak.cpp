// Counts what passes through the global allocation functions of the benchmark program. Outside a `HeapPeak` the only
// cost is one test of a flag.

#include "HeapPeak.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

// Atomic because any thread may allocate. `held` is a balance since the watch began and goes below
// zero when older blocks are freed.
std::atomic<bool> watching{false};
std::atomic<long long> held{0};
std::atomic<long long> highest{0};

void* allocate(std::size_t size)
{
    // `operator new` must not return null for zero bytes, which `malloc(0)` may do.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    if (watching.load(std::memory_order_relaxed)) {
        // The usable size can be asked again on release, so both sides count the same number and
        // no size is stored.
        const long long now = held += static_cast<long long>(malloc_usable_size(block));
        // A failed exchange reloads `peak` and tests again, so a higher peak from another thread
        // is kept.
        for (long long peak = highest.load(); now > peak && !highest.compare_exchange_weak(peak, now);) {
        }
    }
    return block;
}

void release(void* block) noexcept
{
    if (block != nullptr && watching.load(std::memory_order_relaxed))
        held -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}

} // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}
void* operator new[](std::size_t size)
{
    return allocate(size);
}
void operator delete(void* block) noexcept
{
    release(block);
}
void operator delete[](void* block) noexcept
{
    release(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    release(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    release(block);
}

HeapPeak::HeapPeak()
{
    // The counters are cleared before counting starts. They are shared, so only one watch may live
    // at a time.
    held = 0;
    highest = 0;
    watching = true;
}

HeapPeak::~HeapPeak()
{
    watching = false;
}

double HeapPeak::megabytes() const
{
    return static_cast<double>(highest.load()) / 1e6;
}
