#pragma once

#include "host/heap.h"

#include <cstdint>
#include <unordered_map>

// A heap that keeps count and refuses when it is told to.
class MemoryHeap final : public Heap {
public:
    void* Resize(void* block, size_t size) override;
    void Release(void* block) override;

    // Grants the next `after` requests, refuses `count` of them, and then grants again.
    void Refuse(size_t count, size_t after = 0);
    // From now on refuses every second request, and so grants each retry.
    void RefuseEveryOther() { alternates = true; }
    // From now on also refuses whatever would not fit into that many bytes beside all that is in use.
    void SetCapacity(size_t bytes) { capacity = bytes; }

    size_t Requests() const { return requests; }
    size_t BytesInUse() const { return bytesInUse; }
    size_t PeakBytes() const { return peakBytes; }

private:
    bool CountRequest();  // true if it is one to refuse
    void Forget(void* block);

    std::unordered_map<void*, size_t> sizes;
    size_t requests = 0;
    size_t firstRefused = 0;
    size_t refusals = 0;
    bool alternates = false;
    size_t capacity = SIZE_MAX;
    size_t bytesInUse = 0;
    size_t peakBytes = 0;
};
