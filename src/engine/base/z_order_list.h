#pragma once

#include "engine/base/grow_array.h"

// A list that owns its items and keeps them in ascending z. The z is unsigned, so a negative one sorts last.
// Items of equal z stay in the order of their insertion.
template <typename T, typename Deleter = std::default_delete<T>>
class ZOrderList {
public:
    struct Entry {
        std::unique_ptr<T, Deleter> item;
        uint32_t z;
    };

    int32_t Count() const { return entries.Count(); }
    bool IsEmpty() const { return entries.IsEmpty(); }
    T& At(int32_t index) const { return *entries.At(index).item; }

    template <typename Kind, typename KindDeleter>
    Kind& Insert(std::unique_ptr<Kind, KindDeleter> item, uint32_t z)
    {
        Kind& inserted = *item;
        const Entry* above = std::partition_point(begin(), end(), [z](const Entry& entry) { return entry.z <= z; });
        entries.Insert(IndexOf(above), {std::move(item), z});
        return inserted;
    }

    // Hands the item back, or null when it is not in the list.
    std::unique_ptr<T, Deleter> Remove(const T* item)
    {
        const Entry* found = std::find_if(begin(), end(), [item](const Entry& e) { return e.item.get() == item; });
        return found == end() ? nullptr : entries.RemoveAt(IndexOf(found)).item;
    }

    void DeleteAll() { entries.Clear(); }

    const Entry* begin() const { return entries.begin(); }
    const Entry* end() const { return entries.end(); }

private:
    int32_t IndexOf(const Entry* entry) const { return static_cast<int32_t>(entry - begin()); }

    GrowArray<Entry> entries;
};
