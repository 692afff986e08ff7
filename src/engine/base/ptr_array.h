#pragma once

#include "engine/base/grow_array.h"

// A list that owns its elements. They never move, so references to them last until they are removed.
// A list that only borrows is a GrowArray of pointers.
template <typename T>
class PtrArray {
public:
    class Iterator {
    public:
        explicit Iterator(const std::unique_ptr<T>* first) : slot(first) {}

        T& operator*() const { return **slot; }
        void operator++() { ++slot; }
        bool operator==(const Iterator&) const = default;

    private:
        const std::unique_ptr<T>* slot;
    };

    int32_t Count() const { return items.Count(); }
    bool IsEmpty() const { return items.IsEmpty(); }
    bool HasIndex(int32_t index) const { return items.HasIndex(index); }
    T& At(int32_t index) const { return *items.At(index); }

    template <typename Kind>
    Kind& Append(std::unique_ptr<Kind> item)
    {
        Kind& appended = *item;
        items.Append(std::move(item));
        return appended;
    }

    // The element is deleted unless the caller keeps the result.
    std::unique_ptr<T> RemoveAt(int32_t index) { return items.RemoveAt(index); }
    void DeleteAll() { items.Clear(); }

    // The first element that matches, or null.
    template <typename Predicate>
    T* Find(Predicate matches) const
    {
        for (T& item : *this) {
            if (matches(item))
                return &item;
        }
        return nullptr;
    }

    // -1 when the element is not in the list.
    int32_t IndexOf(const T* item) const
    {
        for (int32_t i = 0; i < Count(); ++i) {
            if (&At(i) == item)
                return i;
        }
        return -1;
    }

    Iterator begin() const { return Iterator(items.begin()); }
    Iterator end() const { return Iterator(items.end()); }

private:
    GrowArray<std::unique_ptr<T>> items;
};
