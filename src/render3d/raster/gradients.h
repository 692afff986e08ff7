#pragma once

#include "engine/base/fixed.h"

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr auto ReciprocalTable = [] {
    std::array<Fixed, 2048> table{};
    for (int32_t n = 1; n < std::ssize(table); ++n)
        table[n] = FixedOne / n;
    return table;
}();

// 1 / n for a number of rows or pixels, and 0 for none.
inline Fixed Reciprocal(int32_t n)
{
    // NOLINTNEXTLINE(clang-analyzer-core.DivideZero): 0 is in the table
    return static_cast<size_t>(n) < ReciprocalTable.size() ? ReciprocalTable[n] : FixedOne / n;
}

// The step of a 16.16 value, with as many bits as a 32-bit product has room for.
constexpr Fixed Slope(Fixed from, Fixed to, Fixed reciprocal)
{
    return ((to - from) >> 8) * reciprocal >> 8;
}

// What varies across a triangle: the depth, and the N values from which its family forms a pixel.
template <size_t N>
struct Varying {
    Fixed z = 0;
    std::array<Fixed, N> values{};

    void Advance(const Varying& step, int32_t times = 1)
    {
        z += step.z * times;
        for (size_t i = 0; i < N; ++i)
            values[i] += step.values[i] * times;
    }
};

// Where an edge of a triangle crosses a row.
template <size_t N>
struct SpanEnd : Varying<N> {
    Fixed x = 0;
};
