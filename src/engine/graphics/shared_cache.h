#pragma once

#include "engine/base/fatal.h"
#include "engine/base/strings.h"
#include "engine/files/file_system.h"
#include "engine/graphics/if_missing.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Whether a cache holds on to what nobody uses until it is purged. Names that begin with '@' are never kept.
enum class KeepUnused { No, Yes };

// Remembers loaded things by file name and load flags, so that all who ask for one share it. The users own the
// things: each goes with its last reference, and may outlive the cache.
template <typename T>
class SharedCache : public Pooled {
public:
    explicit SharedCache(CFileSystem& files, KeepUnused keepUnused = KeepUnused::No)
        : files(files), keepUnused(keepUnused)
    {}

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
    // The entry of this name, or else what `decode` makes of the file, which may be null.
    template <typename Decode>
    std::shared_ptr<T> Share(std::u16string_view name, uint32_t flags, IfMissing ifMissing, Decode decode)
    {
        if (auto known = FindEntry(name, flags))
            return known;

        const auto file = files.LoadFile(name);
        if (!file && ifMissing == IfMissing::Fatal)
            FatalFileError(name);

        std::shared_ptr<T> item = file ? decode(*file) : nullptr;
        if (item)
            Add(name, flags, item);
        return item;
    }

private:
    void Add(std::u16string_view name, uint32_t flags, const std::shared_ptr<T>& item)
    {
        std::erase_if(entries, [](const CacheEntry& entry) { return entry.item.expired(); });
        const bool keep = keepUnused == KeepUnused::Yes && !name.starts_with(u'@');
        entries.push_back({std::u16string(name), flags, item, keep ? item : nullptr});
    }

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

    CFileSystem& files;
    std::vector<CacheEntry> entries;  // not in allocator memory: the allocator purges the cache when it runs short
    KeepUnused keepUnused;
};
