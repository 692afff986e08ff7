#pragma once

#include "engine/base/strings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a loader does about a file that it cannot have.
enum class IfMissing { Fatal, Quiet };

// Whether a cache holds on to what nobody uses until it is purged. Names that begin with '@' are never kept.
enum class KeepUnused { No, Yes };

// Remembers loaded things by file name and load flags, so that all who ask for one share it. The users own the
// things: each goes with its last reference, and may outlive the cache.
template <typename T>
class SharedCache {
public:
    explicit SharedCache(KeepUnused keepUnused) : keepUnused(keepUnused) {}

    // Names match without regard to case, except for their first character.
    std::shared_ptr<T> FindEntry(std::u16string_view name, uint32_t flags) const
    {
        for (const CacheEntry& entry : entries) {
            if (entry.Matches(name, flags) && !entry.item.expired())
                return entry.item.lock();
        }
        return nullptr;
    }

    void PurgeUnused()
    {
        std::erase_if(entries, [](const CacheEntry& entry) { return entry.Users() == 0; });
    }

protected:
    void Add(std::u16string_view name, uint32_t flags, const std::shared_ptr<T>& item)
    {
        std::erase_if(entries, [](const CacheEntry& entry) { return entry.item.expired(); });
        const bool keep = keepUnused == KeepUnused::Yes && !name.starts_with(u'@');
        entries.push_back({std::u16string(name), flags, item, keep ? item : nullptr});
    }

private:
    struct CacheEntry {
        bool Matches(std::u16string_view otherName, uint32_t otherFlags) const
        {
            return flags == otherFlags && otherName.starts_with(name[0]) && EqualsNoCase(name, otherName);
        }
        auto Users() const { return item.use_count() - (kept ? 1 : 0); }

        std::u16string name;
        uint32_t flags;
        std::weak_ptr<T> item;
        std::shared_ptr<T> kept;
    };

    std::vector<CacheEntry> entries;  // not in allocator memory: the allocator purges the cache when it runs short
    KeepUnused keepUnused;
};
