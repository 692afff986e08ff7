#pragma once

#include "engine/base/memory.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

// A growable array of values in the game's allocator, and the ground that the other lists stand on.
// A full array grows by a quarter plus two. An element leaves the array before it is destroyed, so its destructor may
// look at the array.
template <typename T>
class GrowArray {
public:
    GrowArray() = default;
    GrowArray(GrowArray&& other) noexcept { Swap(other); }

    GrowArray& operator=(GrowArray&& other) noexcept
    {
        GrowArray(std::move(other)).Swap(*this);
        return *this;
    }

    ~GrowArray()
    {
        Clear();
        MemFree(items);
    }

    int32_t Count() const { return count; }
    int32_t Capacity() const { return capacity; }
    bool IsEmpty() const { return count == 0; }
    bool HasIndex(int32_t index) const { return index >= 0 && index < count; }

    T& At(int32_t index)
    {
        assert(HasIndex(index));
        return items[index];
    }

    const T& At(int32_t index) const
    {
        assert(HasIndex(index));
        return items[index];
    }

    // Returns the index of the new element.
    int32_t Append(T item)
    {
        if (count == capacity)
            Grow();
        std::construct_at(items + count, std::move(item));
        return count++;
    }

    void Insert(int32_t index, T item)
    {
        Append(std::move(item));
        std::rotate(begin() + index, end() - 1, end());
    }

    // The later elements move down.
    T RemoveAt(int32_t index)
    {
        T removed = std::move(At(index));
        std::move(begin() + index + 1, end(), begin() + index);
        std::destroy_at(items + --count);
        return removed;
    }

    // Keeps the block for reuse.
    void Clear() { std::destroy_n(items, std::exchange(count, 0)); }

    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }

private:
    void Grow()
    {
        const int32_t larger = capacity + capacity / 4 + 2;
        const size_t bytes = static_cast<size_t>(larger) * sizeof(T);
        if constexpr (std::is_trivially_copyable_v<T>) {
            items = static_cast<T*>(MemRealloc(items, bytes));
        } else {
            T* moved = static_cast<T*>(MemAlloc(bytes));
            std::uninitialized_move_n(items, count, moved);
            std::destroy_n(items, count);
            MemFree(std::exchange(items, moved));
        }
        capacity = larger;
    }

    void Swap(GrowArray& other) noexcept
    {
        std::swap(items, other.items);
        std::swap(count, other.count);
        std::swap(capacity, other.capacity);
    }

    T* items = nullptr;
    int32_t count = 0;
    int32_t capacity = 0;
};
