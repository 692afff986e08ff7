/*
 * Lets scripts read and write an object's properties through the same SetProperty and GetProperty
 * that work on definition keys. A value written is wrapped in a key with one entry; a read has
 * GetProperty fill an empty key, whose first entry is turned back into a script value.
 */
#include "objects/skobject.h"

#include "engine/files/def_key.h"

namespace {

constexpr int32_t NoValue = -1;

// A subscript is a property's name or its number.
PropertyId PropertyOf(const VMValue& key)
{
    // The number is not checked here; the setters and GetProperty pass over ids that they do not
    // list.
    return key.Type() == VMType::String ? FindPropertyId(key.Text()) : static_cast<PropertyId>(key.Word());
}

DefValue ToDefValue(const VMValue& value)
{
    switch (value.Type()) {
    case VMType::Long:
    case VMType::Resource: return DefValue::OfInt(value.Word());
    case VMType::Float: return DefValue::OfReal(value.Real());
    case VMType::String: return DefValue::OfString(value.Text());
    default: return {};
    }
}

}  // namespace

void SKObject::SetScriptValue(PropertyId id, const VMValue& value)
{
    DefKey key;
    key.AddValue(ToDefValue(value));
    SetProperty(key, id);
}

VMValue SKObject::GetScriptValue(PropertyId id, int32_t component) const
{
    DefKey key;
    GetProperty(key, id, component);
    const DefValue* value = key.FindValue(0);
    // The key stayed empty, so the id is not readable. A script cannot tell this from a property
    // whose value really is -1.
    if (!value)
        return VMValue::Long(NoValue);
    if (value->IsString())
        return VMValue::String(value->text);
    return value->IsReal() ? VMValue::Float(value->real) : VMValue::Long(value->integer);
}

bool SKObject::ScriptSetProperty(ScriptContext& /*context*/, const VMValue& key, const VMValue& value)
{
    SetScriptValue(PropertyOf(key), value);
    return true;
}

bool SKObject::ScriptGetProperty(ScriptContext& /*context*/, VMValue& value, const VMValue& key)
{
    value = GetScriptValue(PropertyOf(key));
    return true;
}
