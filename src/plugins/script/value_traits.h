#pragma once

#include "plugins/script/vm_value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// How a C++ type crosses into a script and back. `Type` is what a value is converted to before `From` reads it, and
// `To` makes a value. The game may specialise this for its own types, such as pointers to its objects.
template <typename T>
struct VMTraits;

template <>
struct VMTraits<VMValue> {
    static constexpr VMType Type = VMType::Any;
    static const VMValue& From(const VMValue& value) { return value; }
    static VMValue To(const VMValue& value) { return value; }
};

// Integers, enumerations and `bool` are a `long`.
template <typename T>
requires std::is_integral_v<T> || std::is_enum_v<T>
struct VMTraits<T> {
    static constexpr VMType Type = VMType::Long;
    static T From(const VMValue& value) { return static_cast<T>(value.Word()); }
    static VMValue To(T number) { return VMValue::Long(static_cast<int32_t>(number)); }
};

// A `float` parameter gets the script's double rounded to single precision.
template <typename T>
requires std::is_floating_point_v<T>
struct VMTraits<T> {
    static constexpr VMType Type = VMType::Float;
    static T From(const VMValue& value) { return static_cast<T>(value.Real()); }
    static VMValue To(T number) { return VMValue::Float(number); }
};

template <typename T>
requires std::is_convertible_v<T, std::string_view>
struct VMTraits<T> {
    static constexpr VMType Type = VMType::String;
    static T From(const VMValue& value) { return T(value.Text()); }
    static VMValue To(std::string_view text) { return VMValue::String(text); }
};

template <>
struct VMTraits<ResourceHandle> {
    static constexpr VMType Type = VMType::Resource;
    static ResourceHandle From(const VMValue& value) { return value.Handle(); }
    static VMValue To(ResourceHandle handle) { return VMValue::Resource(handle); }
};

template <typename T>
VMValue ToVMValue(const T& value)
{
    return VMTraits<std::decay_t<const T&>>::To(value);
}
