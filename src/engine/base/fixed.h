#pragma once

#include <cstdint>
#include <string_view>

// A 16.16 fixed-point number.
using Fixed = int32_t;

constexpr int FixedShift = 16;
constexpr Fixed FixedOne = 1 << FixedShift;

// The nearest value that 32 bits can hold.
constexpr int32_t Saturate(int64_t value)
{
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value);
}

constexpr Fixed ToFixed(int32_t whole)
{
    return whole << FixedShift;
}

// Truncates toward zero. On every machine alike, values beyond the range stop at its ends and a NaN gives 0.
constexpr int32_t TruncateToInt(double value)
{
    if (value >= INT32_MAX)
        return INT32_MAX;
    if (value > INT32_MIN)
        return static_cast<int32_t>(value);
    return value < 0 ? INT32_MIN : 0;
}

constexpr Fixed ToFixed(double value)
{
    return TruncateToInt(value * FixedOne);
}

// Rounds down.
constexpr int32_t FixedToInt(Fixed value)
{
    return value >> FixedShift;
}

// The product is formed in 64 bits and rounded down.
constexpr Fixed FixedMul(Fixed a, Fixed b)
{
    return static_cast<Fixed>(int64_t{a} * b >> FixedShift);
}

// The quotient is formed in 64 bits and truncated toward zero. The divisor is not 0.
constexpr Fixed FixedDiv(Fixed a, Fixed b)
{
    return static_cast<Fixed>((int64_t{a} << FixedShift) / b);
}

// Reads a decimal such as "-1.5". Only digits, '-' and the last '.' count, wherever they stand.
Fixed ParseFixed(std::string_view text);
