#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The types of script values, numbered as module files number them.
enum class VMType : uint8_t {
    Long,
    Float,
    String,
    Date,
    Char,  // also the truth value of a comparison
    Void,  // only a return type
    Any,   // only a parameter or return type, which takes a value as it is
    Binary,
    Resource,
};

constexpr size_t VMTypeCount = 9;

constexpr std::string_view TypeName(VMType type)
{
    constexpr std::string_view Names[VMTypeCount] = {"long", "float", "string", "date",    "char",
                                                     "void", "any",   "binary", "resource"};
    return Names[static_cast<size_t>(type)];
}

// Whether there are variables of this type. A code read from a file may name no type at all.
constexpr bool HasStorage(VMType type)
{
    return type <= VMType::Resource && type != VMType::Void && type != VMType::Any;
}

constexpr bool RefersToObject(VMType type)
{
    return type == VMType::Binary || type == VMType::Resource;
}
