/*
 * Passes requests straight to the C library's realloc and free.
 */
#include "host/heap.h"

#include <cstdlib>

void* Heap::Resize(void* block, size_t size)
{
    return std::realloc(block, size);
}

void Heap::Release(void* block)
{
    std::free(block);
}
