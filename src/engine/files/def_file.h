#pragma once

#include "engine/base/ptr_array.h"
#include "engine/files/def_key.h"

#include <memory>
#include <span>
#include <unordered_map>

// The n-th occurrence of each key of a section. Most have a few keys, which are looked for one by one; one with many
// keys also finds them by their names.
struct DefInstance : Pooled {
    const DefKey* FindKey(std::string_view key) const;
    const DefValue* FindValue(std::string_view key, int32_t valueIndex = 0) const;
    void SetValue(std::string_view key, DefValue value);

    int32_t index = 0;
    PtrArray<DefKey> keys;  // in order of first appearance

private:
    struct NoCaseHash {
        size_t operator()(std::string_view name) const;
    };
    struct NoCaseEqual {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    using KeyIndex = std::unordered_map<std::string_view, DefKey*, NoCaseHash, NoCaseEqual>;  // views of their names

    DefKey* Lookup(std::string_view key) const;
    void AddToIndex(DefKey& added);

    std::unique_ptr<KeyIndex> byName;
};

struct DefSection : Pooled {
    const DefInstance* FindInstance(int32_t instance) const;
    const DefKey* FindKey(int32_t instance, std::string_view key) const;
    const DefValue* FindValue(int32_t instance, std::string_view key, int32_t valueIndex = 0) const;
    void SetValue(int32_t instance, std::string_view key, DefValue value);

    std::string name;
    PtrArray<DefInstance> instances;

private:
    DefInstance* FindNumbered(int32_t instance) const;

    bool numberedInPlace = true;  // each instance stands at the place of its number, as in a parsed file
};

// A name that a file may write in place of an integer. Only the hash of the name is kept and compared.
struct DefConstant {
    constexpr DefConstant(std::string_view name, int32_t number) : hash(Hash(name)), value(number) {}

    static constexpr uint32_t Hash(std::string_view name)
    {
        uint32_t sum = 0;
        for (const char c : name)
            sum = sum * 13 + static_cast<unsigned char>(c);
        return sum;
    }

    uint32_t hash;
    int32_t value;
};

// The database that definition, layout and settings files are read into: sections hold numbered instances, these hold
// keys, and each key a list of values. Section and key names match in any case. Loading a second file adds to the
// first. Texts that the getters return live as long as the database.
class CDefFile : public Pooled {
public:
    // The section of the keys that stand before the first header.
    static constexpr std::string_view Unnamed{};

    // Through the main file system. False when the file is missing.
    bool Load(std::u16string_view fileName);
    bool LoadA(std::string_view fileName);
    void Parse(std::string_view text);

    // Constants count in the files that are parsed afterwards. The table must outlive the database.
    void AddConstant(std::string_view name, int32_t value) { constants.Append({name, value}); }
    void SetConstantTable(std::span<const DefConstant> table) { constantTable = table; }
    int32_t LookupConstant(std::string_view name) const;

    const PtrArray<DefSection>& Sections() const { return sections; }
    const DefSection* FindSection(std::string_view section) const;
    const DefKey* FindKeyIn(std::string_view section, int32_t instance, std::string_view key) const;
    const DefValue* GetValue(std::string_view section, int32_t instance, std::string_view key,
                             int32_t valueIndex = 0) const;
    void SetValue(std::string_view section, int32_t instance, std::string_view key, DefValue value);

    bool HasValue(std::string_view key, std::string_view section, int32_t instance = 0, int32_t valueIndex = 0) const;

    // A missing value, or one of another type, gives the fallback.
    int32_t GetInt(int32_t fallback, std::string_view key, std::string_view section, int32_t instance = 0,
                   int32_t valueIndex = 0) const;
    std::string_view GetString(std::string_view fallback, std::string_view key, std::string_view section,
                               int32_t instance = 0, int32_t valueIndex = 0) const;
    std::u16string GetStringW(std::u16string_view fallback, std::string_view key, std::string_view section,
                              int32_t instance = 0, int32_t valueIndex = 0) const;

private:
    PtrArray<DefSection> sections;
    GrowArray<DefConstant> constants;
    std::span<const DefConstant> constantTable;
};
