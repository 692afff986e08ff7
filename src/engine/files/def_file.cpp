/*
 * Stores definitions as sections, numbered instances, keys and values, and answers typed queries
 * on them. SetValue walks down these levels and creates whichever is missing, while the getters
 * take the same path and give null or the caller's fallback at the first gap. Section and key
 * names match without regard to case. Two shortcuts speed up the walk: a name index for instances
 * with many keys, and direct access to instances numbered in order.
 */
#include "engine/files/def_file.h"

#include "engine/base/strings.h"
#include "engine/files/def_parser.h"
#include "engine/files/file_system.h"

namespace {

constexpr int32_t IndexedKeyCount = 32;  // from which an instance finds its keys by their names

template <typename Named>
Named* FindNamed(const PtrArray<Named>& list, std::string_view name)
{
    return list.Find([name](const Named& item) { return EqualsNoCase(item.name, name); });
}

template <typename Named>
Named& FindOrAppendNamed(PtrArray<Named>& list, std::string_view name)
{
    // Searching first keeps names unique in the list, so "Ship" and "SHIP" share one element,
    // spelled as it first came.
    if (Named* found = FindNamed(list, name))
        return *found;
    Named& appended = list.Append(std::make_unique<Named>());
    appended.name = name;
    return appended;
}

}  // namespace

size_t DefInstance::NoCaseHash::operator()(std::string_view name) const
{
    size_t hash = 0;
    for (const char c : name)
        hash = hash * 31 + static_cast<unsigned char>(UpperCase(c));
    return hash;
}

bool DefInstance::NoCaseEqual::operator()(std::string_view a, std::string_view b) const
{
    return EqualsNoCase(a, b);
}

// Serves both FindKey and SetValue, which is why a const method returns a key that can be changed.
// Once the index exists the list is no longer searched, so a key missing from the index would not
// be found.
DefKey* DefInstance::Lookup(std::string_view key) const
{
    if (!byName)
        return FindNamed(keys, key);
    const auto found = byName->find(key);
    return found != byName->end() ? found->second : nullptr;
}

void DefInstance::AddToIndex(DefKey& added)
{
    if (byName) {
        // The index may hold plain pointers because the elements of a PtrArray never move.
        byName->emplace(added.name, &added);
    } else if (keys.Count() >= IndexedKeyCount) {
        // The new key is already in the list and counted, so the 32nd key builds the index and the
        // loop takes it in with the others.
        byName = std::make_unique<KeyIndex>();
        for (DefKey& key : keys)
            byName->emplace(key.name, &key);
    }
}

const DefKey* DefInstance::FindKey(std::string_view key) const
{
    return Lookup(key);
}

const DefValue* DefInstance::FindValue(std::string_view key, int32_t valueIndex) const
{
    const DefKey* found = FindKey(key);
    return found ? found->FindValue(valueIndex) : nullptr;
}

void DefInstance::SetValue(std::string_view key, DefValue value)
{
    DefKey* found = Lookup(key);
    if (!found) {
        found = &keys.Append(std::make_unique<DefKey>());
        found->name = key;
        // This comes after the name is set, since the index is keyed by it.
        AddToIndex(*found);
    }
    found->AddValue(std::move(value));
}

const DefInstance* DefSection::FindInstance(int32_t instance) const
{
    return FindNumbered(instance);
}

const DefKey* DefSection::FindKey(int32_t instance, std::string_view key) const
{
    const DefInstance* found = FindInstance(instance);
    return found ? found->FindKey(key) : nullptr;
}

const DefValue* DefSection::FindValue(int32_t instance, std::string_view key, int32_t valueIndex) const
{
    const DefInstance* found = FindInstance(instance);
    return found ? found->FindValue(key, valueIndex) : nullptr;
}

void DefSection::SetValue(int32_t instance, std::string_view key, DefValue value)
{
    DefInstance* found = FindNumbered(instance);
    if (!found) {
        // The flag holds while each instance's number equals its position. Numbers 0, 1, 2 keep
        // it; 0, 1, 5 clear it for good, as 5 is not position 2. The test must precede Append,
        // while Count is still the position the new instance will get.
        numberedInPlace = numberedInPlace && instance == instances.Count();
        found = &instances.Append(std::make_unique<DefInstance>());
        found->index = instance;
    }
    found->SetValue(key, std::move(value));
}

DefInstance* DefSection::FindNumbered(int32_t instance) const
{
    // With numbers equal to positions, an index outside the list, a negative one included, proves
    // that the instance does not exist.
    if (numberedInPlace)
        return instances.HasIndex(instance) ? &instances.At(instance) : nullptr;
    return instances.Find([instance](const DefInstance& numbered) { return numbered.index == instance; });
}

bool CDefFile::Load(std::u16string_view fileName)
{
    const auto file = g_FileSystem->LoadFile(fileName);
    if (file)
        Parse(file->Text());
    // The result tells only whether the file could be loaded, not what the parser made of its
    // text.
    return file.has_value();
}

bool CDefFile::LoadA(std::string_view fileName)
{
    return Load(StrToWStr(fileName));
}

void CDefFile::Parse(std::string_view text)
{
    ParseDefinitions(text, *this);
}

int32_t CDefFile::LookupConstant(std::string_view name) const
{
    const uint32_t hash = DefConstant::Hash(name);
    // Only hashes are compared, and the first match wins, so constantTable takes precedence over
    // this file's own constants. An unknown name gives 0, just like a constant whose value is 0.
    for (const auto list : {constantTable, std::span<const DefConstant>(constants)}) {
        for (const DefConstant& constant : list) {
            if (constant.hash == hash)
                return constant.value;
        }
    }
    return 0;
}

const DefSection* CDefFile::FindSection(std::string_view section) const
{
    return FindNamed(sections, section);
}

const DefKey* CDefFile::FindKeyIn(std::string_view section, int32_t instance, std::string_view key) const
{
    const DefSection* found = FindSection(section);
    return found ? found->FindKey(instance, key) : nullptr;
}

const DefValue* CDefFile::GetValue(std::string_view section, int32_t instance, std::string_view key,
                                   int32_t valueIndex) const
{
    // Null means that the section, instance, key or value index is missing; the caller cannot tell
    // which.
    const DefKey* found = FindKeyIn(section, instance, key);
    return found ? found->FindValue(valueIndex) : nullptr;
}

void CDefFile::SetValue(std::string_view section, int32_t instance, std::string_view key, DefValue value)
{
    // A section comes into being with its first value, and so do the instance and key below it.
    FindOrAppendNamed(sections, section).SetValue(instance, key, std::move(value));
}

bool CDefFile::HasValue(std::string_view key, std::string_view section, int32_t instance, int32_t valueIndex) const
{
    return GetValue(section, instance, key, valueIndex) != nullptr;
}

int32_t CDefFile::GetInt(int32_t fallback, std::string_view key, std::string_view section, int32_t instance,
                         int32_t valueIndex) const
{
    const DefValue* value = GetValue(section, instance, key, valueIndex);
    // The fallback serves twice: for a missing value, and inside ToInt for one that is there.
    return value ? value->ToInt(fallback) : fallback;
}

std::string_view CDefFile::GetString(std::string_view fallback, std::string_view key, std::string_view section,
                                     int32_t instance, int32_t valueIndex) const
{
    const DefValue* value = GetValue(section, instance, key, valueIndex);
    // The result may be the caller's own fallback view, so the text behind that must outlive it.
    return value ? value->ToString(fallback) : fallback;
}

std::u16string CDefFile::GetStringW(std::u16string_view fallback, std::string_view key, std::string_view section,
                                    int32_t instance, int32_t valueIndex) const
{
    const DefValue* value = GetValue(section, instance, key, valueIndex);
    // A value that is not a string gives the fallback too. The result is a copy of its own,
    // because the stored text is 8-bit and has to be widened.
    return value && value->IsString() ? StrToWStr(value->text) : std::u16string(fallback);
}
