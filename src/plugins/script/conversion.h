#pragma once

#include "plugins/script/vm_value.h"

#include <compare>
#include <cstdint>

// What ConvertValue does for a value that has another type than the one wanted.
void ChangeValueType(VMValue& value, VMType type, const char* message);

// Converts in place. A conversion that doesn't exist is a run error, in which the message names the operation.
inline void ConvertValue(VMValue& value, VMType type, const char* message)
{
    if (value.Type() != type) [[unlikely]]
        ChangeValueType(value, type, message);
}

// What PromoteOperands does for operands of two types.
VMType PromoteMixedOperands(VMValue& left, VMValue& right, const char* message);

// Converts the operand of lower rank, and returns their CommonType.
inline VMType PromoteOperands(VMValue& left, VMValue& right, const char* message)
{
    return left.Type() == right.Type() ? left.Type() : PromoteMixedOperands(left, right, message);
}

// The same for products and quotients, in which a resource outranks everything.
inline VMType PromoteArith(VMValue& left, VMValue& right, const char* message)
{
    if (left.Type() == VMType::Resource || right.Type() == VMType::Resource) {
        ConvertValue(left, VMType::Resource, message);
        ConvertValue(right, VMType::Resource, message);
    }
    return PromoteOperands(left, right, message);
}

// Dates have no order: any two are equal.
constexpr std::partial_ordering CompareDates(uint32_t /*a*/, uint32_t /*b*/)
{
    return std::partial_ordering::equivalent;
}
