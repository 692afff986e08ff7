#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// The objects of a scene, owned and walked newest first. A walk survives any change: it doesn't see what is added
// meanwhile, and skips what is removed. A removed object stays alive until FreeRemoved, since it may be the very one
// whose update is running.
template <typename T>
class ObjectList {
public:
    class Iterator {
    public:
        Iterator(const ObjectList& owner, size_t count) : list(&owner), remaining(count) { SkipRemoved(); }

        T& operator*() const { return *list->entries[remaining - 1].object; }
        bool operator==(const Iterator&) const = default;

        Iterator& operator++()
        {
            --remaining;
            SkipRemoved();
            return *this;
        }

    private:
        void SkipRemoved()
        {
            while (remaining > 0 && list->entries[remaining - 1].removed)
                --remaining;
        }

        const ObjectList* list;
        size_t remaining;
    };

    Iterator begin() const { return {*this, entries.size()}; }
    Iterator end() const { return {*this, 0}; }
    bool IsEmpty() const { return begin() == end(); }

    template <typename Derived>
    Derived& Add(std::unique_ptr<Derived> object)
    {
        Derived& added = *object;
        entries.push_back({std::move(object), false});
        return added;
    }

    // Does nothing for an object that isn't listed, or no longer.
    void Remove(const T& object)
    {
        for (Entry& entry : entries)
            entry.removed |= entry.object.get() == &object;
    }

    void RemoveAll()
    {
        for (Entry& entry : entries)
            entry.removed = true;
    }

    // Not to be called during a walk.
    void FreeRemoved()
    {
        std::erase_if(entries, [](const Entry& entry) { return entry.removed; });
    }

private:
    struct Entry {
        std::unique_ptr<T> object;
        bool removed;
    };

    std::vector<Entry> entries;  // oldest first
};
