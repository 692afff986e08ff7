/*
 * Wraps the system heap with bookkeeping and deliberate refusals, which leave the old block and
 * its entry untouched.
 */
#include "host/memory/memory_heap.h"

#include <algorithm>

void* MemoryHeap::Resize(void* block, size_t size)
{
    // CountRequest comes first so that requests beyond the capacity are counted as well. The
    // minimum keeps the subtraction from wrapping when the capacity was set below the present use.
    if (CountRequest() || size > capacity - std::min(capacity, bytesInUse))
        return nullptr;

    void* resized = Heap::Resize(block, size);
    if (resized) {
        Forget(block);
        sizes[resized] = size;
        bytesInUse += size;
        peakBytes = std::max(peakBytes, bytesInUse);
    }
    return resized;
}

void MemoryHeap::Release(void* block)
{
    Forget(block);
    Heap::Release(block);
}

void MemoryHeap::Refuse(size_t count, size_t after)
{
    // After 5 requests, Refuse(2, 1) grants the sixth and refuses the seventh and eighth.
    firstRefused = requests + after;
    refusals = count;
}

bool MemoryHeap::CountRequest()
{
    if (requests++ >= firstRefused && refusals > 0) {
        --refusals;
        return true;
    }
    return alternates && requests % 2 == 0;
}

void MemoryHeap::Forget(void* block)
{
    // Null or unknown blocks have no entry and change nothing.
    if (const auto known = sizes.extract(block))
        bytesInUse -= known.mapped();
}
