#pragma once

#include "engine/base/fatal.h"

#include <array>
#include <cstddef>
#include <cstdint>

// What stands behind MemAlloc. Small requests come from pools of fixed-size blocks, which only ever grow; larger ones
// go to the system heap. When the heap refuses, the manager gives up its reserve or, with the reserve already spent,
// purges the caches, and asks once more. A second refusal is fatal.
class MemoryManager {
public:
    static constexpr size_t PoolLimit = 128;  // the smallest request that the pools don't serve
    static constexpr size_t ReserveSize = 0x80000;

    MemoryManager() = default;
    MemoryManager(const MemoryManager&) = delete;
    MemoryManager& operator=(const MemoryManager&) = delete;
    ~MemoryManager();

    void* Alloc(size_t size);
    void Free(void* block);
    void* Realloc(void* block, size_t size);
    void Restore();

    void SetCachePurge(void (*purge)()) { purgeCaches = purge; }
    bool WasRelieved() const { return relieved; }
    size_t BlocksInUse() const { return blocksInUse; }

private:
    static constexpr size_t ClassStep = 16;
    static constexpr size_t ClassCount = PoolLimit / ClassStep;

    // The free blocks of one size class. The last one freed is the first one reused.
    struct FreeStack {
        void** blocks = nullptr;
        size_t count = 0;
        size_t capacity = 0;
    };

    static constexpr size_t PayloadSize(size_t sizeClass) { return ClassStep * (sizeClass + 1); }

    void* TakeFromPool(size_t size);
    void* TakeFromHeap(size_t size);
    void ReturnToPool(void* block);
    bool IsInChunk(const void* block) const;

    void MemPoolInit();
    void MemPoolGrow(size_t sizeClass);
    void GrowChunkTables();
    void MemRelieve();

    void* ResizeWithRelief(void* block, size_t size);
    template <typename T>
    void ResizeOrReport(T*& items, size_t count, MemorySite site);

    std::array<FreeStack, ClassCount> freeStacks;
    std::byte** chunks = nullptr;
    size_t* chunkSizes = nullptr;
    size_t chunkCount = 0;
    size_t chunkCapacity = 0;
    size_t blocksInUse = 0;
    void* reserve = nullptr;
    bool relieved = false;
    void (*purgeCaches)() = nullptr;
};
