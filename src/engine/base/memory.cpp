#include "engine/base/memory.h"

#include "engine/base/memory_manager.h"

#include <memory>

namespace {

// Never destroyed, since objects of static duration may free their blocks at any point of the program's end.
MemoryManager& Manager()
{
    static MemoryManager* const manager = std::make_unique<MemoryManager>().release();
    return *manager;
}

}  // namespace

void* MemAlloc(size_t size)
{
    return Manager().Alloc(size);
}

void MemFree(void* block)
{
    Manager().Free(block);
}

void* MemRealloc(void* block, size_t size)
{
    return Manager().Realloc(block, size);
}

void MemRestore()
{
    Manager().Restore();
}

void MemRestoreIfRelieved()
{
    if (Manager().WasRelieved())
        Manager().Restore();
}

void MemSetCachePurge(void (*purge)())
{
    Manager().SetCachePurge(purge);
}

size_t MemBlocksInUse()
{
    return Manager().BlocksInUse();
}
