#pragma once

#include "engine/base/fixed.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

// Square roots by one table load and shifts. Each returns 256 * sqrt(n) to the resolution of its table, which for a
// 16.16 argument is the 16.16 root. Ships and missions are tuned to these very values.

inline constexpr size_t SqrtTableSize = 4096;

extern const std::array<int32_t, SqrtTableSize> SqrtTable;       // floor(1024 * sqrt(i))
extern const std::array<uint16_t, SqrtTableSize> FastSqrtTable;  // floor(256 * sqrt(i + 0.5))

// The index of the highest pair of bits that is not zero; 0 below 4.
constexpr int32_t TopBitPair64(uint64_t n)
{
    return (63 - std::countl_zero(n | 1)) / 2;
}

// Covers the whole range, but gives 0 below 2^14.
inline int64_t FixedSqrt64Wide(uint64_t n)
{
    const int32_t scale = TopBitPair64(n) - 7;
    return scale < 0 ? 0 : int64_t{SqrtTable[static_cast<size_t>(n >> (2 * scale + 4))]} << scale;
}

// Wraps when the result needs more than 32 bits.
inline Fixed FixedSqrt64(uint64_t n)
{
    const int32_t scale = std::max(TopBitPair64(n) - 7, 0);
    return SqrtTable[static_cast<size_t>(n >> (2 * scale + 4))] << scale;
}

// Meant for n >= 0.
inline Fixed FixedSqrt(Fixed n)
{
    return FixedSqrt64(static_cast<uint32_t>(n));
}

// Coarser than the others, and 181 rather than 0 for 0. A negative argument gives 0.
inline Fixed FixedSqrtFast(int32_t n)
{
    if (n < 0)
        return 0;
    if (n < 1 << 8)
        return FastSqrtTable[n];
    if (n < 1 << 16)
        return FastSqrtTable[n >> 4] << 2;
    if (n < 1 << 24)
        return FastSqrtTable[n >> 12] << 6;
    return FastSqrtTable[n >> 20] << 10;
}
