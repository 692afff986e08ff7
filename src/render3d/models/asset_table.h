#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Models or textures, each loaded once and from then on known by its index. Entries are only ever freed all together.
template <typename Asset>
class AssetTable {
public:
    static constexpr int32_t None = -1;

    // Null for None, and for an index from before the last Clear that has not been given out again.
    Asset* operator[](int32_t index) const
    {
        return static_cast<size_t>(index) < entries.size() ? entries[index].asset.get() : nullptr;
    }

    // The index of the asset with that name, loaded now if need be; None when `load` gives nothing.
    int32_t Get(std::string_view name, std::unique_ptr<Asset> (*load)(std::string_view))
    {
        const std::string_view key = name.substr(0, KeyLength);
        for (size_t index = 0; index < entries.size(); ++index) {
            if (entries[index].key == key)
                return static_cast<int32_t>(index);
        }

        std::unique_ptr<Asset> asset = load(name);
        if (!asset)
            return None;
        entries.push_back({std::string(key), std::move(asset)});
        return static_cast<int32_t>(entries.size()) - 1;
    }

    void Clear() { entries.clear(); }

private:
    static constexpr size_t KeyLength = 20;  // the characters of a name that count

    struct Entry {
        std::string key;
        std::unique_ptr<Asset> asset;
    };

    std::vector<Entry> entries;
};
