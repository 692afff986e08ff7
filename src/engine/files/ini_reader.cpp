/*
 * Reads from the section selected last. A failed SelectSection clears that choice, after which
 * lookups find nothing and the getters give their answers for missing values.
 */
#include "engine/files/ini_reader.h"

bool CIniReader::SelectSection(std::string_view name)
{
    section = file.FindSection(name);
    return section != nullptr;
}

int32_t CIniReader::GetInt(int32_t instance, std::string_view key, int32_t valueIndex) const
{
    const DefValue* value = Find(instance, key, valueIndex);
    // A missing value and one of another type both read as Missing, unlike in GetString.
    return value ? value->ToInt(Missing) : Missing;
}

std::string_view CIniReader::GetString(int32_t instance, std::string_view key, int32_t valueIndex) const
{
    const DefValue* value = Find(instance, key, valueIndex);
    return value ? value->ToString(NotAString) : "";
}

const DefValue* CIniReader::Find(int32_t instance, std::string_view key, int32_t valueIndex) const
{
    return section ? section->FindValue(instance, key, valueIndex) : nullptr;
}
