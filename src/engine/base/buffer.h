/*
 * Owns one block from MemAlloc together with its item count. A buffer can be moved but not copied,
 * and a moved-from one is empty. Indexing is unchecked, so callers keep within size().
 */
#pragma once

#include "engine/base/memory.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>

// A fixed number of plain values in the game's allocator: pixels, depths, vertices, the bytes of a file.
// It converts to a std::span.
template <typename T>
class Buffer {
    // Items are filled into raw memory and freed without destructors.
    static_assert(std::is_trivially_copyable_v<T>);

public:
    Buffer() = default;

    // A byte count that would overflow becomes SIZE_MAX instead of wrapping round to a small
    // block: with 4-byte items and a 64-bit size_t, 2^62 items would wrap to 0.
    explicit Buffer(size_t size, const T& value = T{})
        : items(static_cast<T*>(MemAlloc(size <= SIZE_MAX / sizeof(T) ? size * sizeof(T) : SIZE_MAX))), count(size)
    {
        std::fill_n(items, count, value);
    }

    Buffer(Buffer&& other) noexcept : items(std::exchange(other.items, nullptr)), count(std::exchange(other.count, 0))
    {}

    Buffer& operator=(Buffer&& other) noexcept
    {
        // The old block leaves with this temporary, and moving a buffer onto itself keeps its
        // contents.
        Buffer taken(std::move(other));
        std::swap(items, taken.items);
        std::swap(count, taken.count);
        return *this;
    }

    ~Buffer() { MemFree(items); }

    T& operator[](size_t index) { return items[index]; }
    const T& operator[](size_t index) const { return items[index]; }

    T* data() { return items; }
    const T* data() const { return items; }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }

    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }

private:
    T* items = nullptr;
    size_t count = 0;
};
