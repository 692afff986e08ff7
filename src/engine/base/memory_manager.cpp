/*
 * Hands out small blocks from per-class stacks of free blocks and passes larger requests to the
 * system heap. A stack is refilled by cutting a new chunk into 256 tagged blocks, and a freed
 * block finds its way back by its address and then by the class in its tag. All heap growth runs
 * through ResizeWithRelief, which frees some memory and tries a second time. Chunks are not given
 * back before the manager is destroyed, so the chunk tables only gain entries.
 */
#include "engine/base/memory_manager.h"

#include "host/heap.h"
#include "host/host.h"
#include "host/system_info.h"

#include <fmt/core.h>
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr size_t BlocksPerChunk = 256;
constexpr size_t ChunkTableStep = 128;

// Each pool block is preceded by a tag: one of two marks, with the size class in the low byte.
constexpr uint32_t FreeMark = 0x48425200;
constexpr uint32_t InUseMark = 0x48425300;
constexpr uint32_t ClassMask = 0xFF;
// A whole alignment unit is set aside for the 4-byte tag, so that the block after it stays aligned
// for any type.
constexpr size_t TagRoom = alignof(std::max_align_t);

uint32_t& TagOf(void* block)
{
    return static_cast<uint32_t*>(block)[-1];
}

// Objects of static duration allocate before there is a host and free after it is gone.
Heap& SystemHeap()
{
    // The union's empty destructor keeps the heap from being destroyed at exit, and constinit
    // makes it ready before any dynamic initialisation.
    static constinit union Lasting {
        Heap heap{};
        ~Lasting() {}
    } plain;
    return g_Host ? g_Host->GetHeap() : plain.heap;
}

}  // namespace

MemoryManager::~MemoryManager()
{
    Heap& heap = SystemHeap();
    // The chunks go before the table that lists them, since the loop still reads their addresses
    // from it.
    for (size_t i = 0; i < chunkCount; ++i)
        heap.Release(chunks[i]);
    for (const FreeStack& stack : freeStacks)
        heap.Release(stack.blocks);
    heap.Release(chunks);
    heap.Release(chunkSizes);
    heap.Release(reserve);
}

void* MemoryManager::Alloc(size_t size)
{
    void* block = size < PoolLimit ? TakeFromPool(size) : TakeFromHeap(size);
    ++blocksInUse;
    return block;
}

void MemoryManager::Free(void* block)
{
    if (!block)
        return;
    // The address decides, not the size: a heap block that Realloc shrank below PoolLimit is still
    // a heap block.
    if (IsInChunk(block)) {
        ReturnToPool(block);
    } else {
        SystemHeap().Release(block);
        --blocksInUse;
    }
}

void* MemoryManager::Realloc(void* block, size_t size)
{
    if (!block)
        return Alloc(size);
    if (size == 0) {
        Free(block);
        return nullptr;
    }
    if (!IsInChunk(block)) {
        auto* bytes = static_cast<std::byte*>(block);
        ResizeOrReport(bytes, size, MemorySite::Resize);
        return bytes;
    }

    // A pool block moves even when the new size would fit its class. Alloc adds one to blocksInUse
    // and ReturnToPool takes it off again, so the count comes out even.
    void* moved = Alloc(size);
    const size_t payload = PayloadSize(TagOf(block) & ClassMask);
    // Only the size first asked for was unpoisoned, but the copy may read the full payload,
    // because the tag records the class and not the size.
    ASAN_UNPOISON_MEMORY_REGION(block, payload);
    std::memcpy(moved, block, std::min(size, payload));
    ReturnToPool(block);
    return moved;
}

void MemoryManager::Restore()
{
    // The flag is cleared before the purge, so a relief that happens during the purge is
    // remembered for the next call.
    if (std::exchange(relieved, false) && purgeCaches)
        purgeCaches();
    if (!reserve)
        reserve = SystemHeap().Allocate(ReserveSize);
}

void* MemoryManager::TakeFromPool(size_t size)
{
    if (chunkCount == 0)
        MemPoolInit();

    // Sizes 1 to 16 give class 0, 17 gives 16 / 16 = 1, and 127 gives 126 / 16 = 7, the last
    // class. Zero is handled apart because 0 - 1 would wrap.
    const size_t sizeClass = size == 0 ? 0 : (size - 1) / ClassStep;
    FreeStack& stack = freeStacks[sizeClass];
    if (stack.count == 0)
        MemPoolGrow(sizeClass);

    void* block = stack.blocks[--stack.count];
    TagOf(block) = InUseMark | static_cast<uint32_t>(sizeClass);
    // Only the requested bytes are opened, so the sanitizer also catches an overrun into the
    // unused end of the payload.
    ASAN_UNPOISON_MEMORY_REGION(block, size);
    return block;
}

void* MemoryManager::TakeFromHeap(size_t size)
{
    if (void* block = ResizeWithRelief(nullptr, size))
        return block;
    DebugOutput(fmt::format("Allocing {} bytes\n", size));
    ReportOutOfMemory(MemorySite::Allocation);
}

void MemoryManager::ReturnToPool(void* block)
{
    uint32_t& tag = TagOf(block);
    // A block that is already marked free is ignored, so it is neither stacked twice nor counted
    // twice.
    if ((tag & ~ClassMask) != InUseMark)
        return;

    const uint32_t sizeClass = tag & ClassMask;
    tag = FreeMark | sizeClass;
    ASAN_POISON_MEMORY_REGION(block, PayloadSize(sizeClass));
    FreeStack& stack = freeStacks[sizeClass];
    // No room check is needed: MemPoolGrow sizes the stack for every block of the class.
    stack.blocks[stack.count++] = block;
    --blocksInUse;
}

bool MemoryManager::IsInChunk(const void* block) const
{
    for (size_t i = 0; i < chunkCount; ++i) {
        // The unsigned difference wraps to a huge number for an address below the chunk, so one
        // comparison tests both ends.
        if (reinterpret_cast<uintptr_t>(block) - reinterpret_cast<uintptr_t>(chunks[i]) < chunkSizes[i])
            return true;
    }
    return false;
}

void MemoryManager::MemPoolInit()
{
    // The first small request may come from a static object, before there is a host to ask.
    if (g_Host)
        DebugOutput(fmt::format("Free memory: {}\n", g_Host->GetSystemInfo().AvailableMemory()));
    for (size_t sizeClass = 0; sizeClass < ClassCount; ++sizeClass)
        MemPoolGrow(sizeClass);
}

// The chunk is asked for last, so that a report on the way leaves nothing half made.
void MemoryManager::MemPoolGrow(size_t sizeClass)
{
    if (chunkCount + 1 >= chunkCapacity)
        GrowChunkTables();

    FreeStack& stack = freeStacks[sizeClass];
    ResizeOrReport(stack.blocks, stack.capacity + BlocksPerChunk, MemorySite::FreeStack);

    // With a 16-byte TagRoom, class 1 has a stride of 16 + 32 = 48 bytes and a chunk of 48 * 256 =
    // 12288.
    const size_t stride = TagRoom + PayloadSize(sizeClass);
    std::byte* chunk = nullptr;
    ResizeOrReport(chunk, stride * BlocksPerChunk, MemorySite::Chunk);
    chunks[chunkCount] = chunk;
    chunkSizes[chunkCount++] = stride * BlocksPerChunk;

    stack.capacity += BlocksPerChunk;
    for (size_t i = 0; i < BlocksPerChunk; ++i) {
        void* block = chunk + i * stride + TagRoom;
        TagOf(block) = FreeMark | static_cast<uint32_t>(sizeClass);
        ASAN_POISON_MEMORY_REGION(block, PayloadSize(sizeClass));
        stack.blocks[stack.count++] = block;
    }
}

void MemoryManager::GrowChunkTables()
{
    ResizeOrReport(chunks, chunkCapacity + ChunkTableStep, MemorySite::ChunkTable);
    ResizeOrReport(chunkSizes, chunkCapacity + ChunkTableStep, MemorySite::ChunkSizes);
    chunkCapacity += ChunkTableStep;
}

// Once the reserve is gone it stays null until Restore takes a new one, so further reliefs go to
// the cache purge.
void MemoryManager::MemRelieve()
{
    relieved = true;
    if (reserve)
        SystemHeap().Release(std::exchange(reserve, nullptr));
    else if (purgeCaches)
        purgeCaches();
}

void* MemoryManager::ResizeWithRelief(void* block, size_t size)
{
    if (void* resized = SystemHeap().Resize(block, size))
        return resized;
    MemRelieve();
    return SystemHeap().Resize(block, size);
}

// The count is in elements, not bytes. The pointer changes only after success, and a null one
// makes this a first allocation.
template <typename T>
void MemoryManager::ResizeOrReport(T*& items, size_t count, MemorySite site)
{
    void* resized = ResizeWithRelief(items, count * sizeof(T));
    if (!resized)
        ReportOutOfMemory(site);
    items = static_cast<T*>(resized);
}
