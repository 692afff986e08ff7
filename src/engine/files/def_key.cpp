/*
 * Appends a value once a linear search by index finds none there, so indices stay unique within
 * the list.
 */
#include "engine/files/def_key.h"

void DefKey::AddValue(DefValue value)
{
    if (!FindValue(value.index))
        values.Append(std::move(value));
}

const DefValue* DefKey::FindValue(int32_t index) const
{
    const auto* found = std::find_if(values.begin(), values.end(), [=](const DefValue& v) { return v.index == index; });
    return found != values.end() ? found : nullptr;
}
