#pragma once

#include <cstddef>

// The game's allocator (see MemoryManager). It has no lock: only the window thread may use it.
// Blocks are aligned for any type and not cleared. A request never fails; it ends in the out-of-memory report.

void* MemAlloc(size_t size);
void MemFree(void* block);
void* MemRealloc(void* block, size_t size);

// Purges the caches after a relief, and takes the reserve when none is held.
void MemRestore();
void MemRestoreIfRelieved();

// Names the function that drops whatever the caches hold unreferenced. It may be null.
void MemSetCachePurge(void (*purge)());

// How many blocks are handed out. A leak checker cannot see into the pools; this can.
size_t MemBlocksInUse();

// The base of the game's classes: it puts their instances in the game's allocator.
struct Pooled {
    static void* operator new(size_t size) { return MemAlloc(size); }
    static void operator delete(void* block) { MemFree(block); }
};
