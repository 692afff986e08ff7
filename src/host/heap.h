#pragma once

#include <cstddef>

// The system heap. A host may watch it or make it refuse, but every heap hands out the C library's blocks, so a block
// may outlive the host that it came from.
class Heap {
public:
    virtual ~Heap() = default;

    // Like realloc: a null block is a new one, and a refusal returns null and leaves the block as it was.
    virtual void* Resize(void* block, size_t size);
    virtual void Release(void* block);

    void* Allocate(size_t size) { return Resize(nullptr, size); }
};
