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

constexpr bool IsInteger(VMType type)
{
    return type == VMType::Long || type == VMType::Char;
}

constexpr bool IsNumber(VMType type)
{
    return IsInteger(type) || type == VMType::Float;
}

constexpr bool IsNumberOrText(VMType type)
{
    return IsNumber(type) || type == VMType::String;
}

// The picture in which a date would be written. While it is empty, no date converts to a string.
constexpr std::string_view DatePicture{};

constexpr bool CanConvert(VMType from, VMType to)
{
    if (from == to)
        return true;

    switch (to) {
    case VMType::Any: return true;
    case VMType::Long: return HasStorage(from);
    case VMType::Float: return IsNumberOrText(from);
    case VMType::String: return IsNumberOrText(from) || (from == VMType::Date && !DatePicture.empty());
    case VMType::Date: return IsInteger(from);
    case VMType::Char: return IsNumberOrText(from) || from == VMType::Resource;
    case VMType::Binary:
    case VMType::Resource: return from == VMType::Long || RefersToObject(from);
    default: return false;
    }
}

// A resource ranks with `long`, so that it can be compared with 0.
constexpr int TypeRank(VMType type)
{
    // long, float, string, date, char, void, any, binary, resource
    constexpr int Ranks[VMTypeCount] = {2, 4, 5, 3, 1, 0, 6, 7, 2};
    return Ranks[static_cast<size_t>(type)];
}

// The type in which a comparison, sum or difference is worked out.
constexpr VMType CommonType(VMType left, VMType right)
{
    return TypeRank(right) > TypeRank(left) ? right : left;
}
