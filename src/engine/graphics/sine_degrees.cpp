/*
 * Looks sines up in a table of 3600 steps per turn, built at compile time. Cosine is the sine 90
 * degrees further on, and a negative angle gives the negated sine of its opposite.
 */
#include "engine/graphics/sine_degrees.h"

#include "engine/base/constant_sine.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int32_t StepsPerDegree = 10;
constexpr int32_t StepsPerTurn = 360 * StepsPerDegree;
constexpr int32_t TableOne = 16384;

constexpr std::array<int16_t, StepsPerTurn> MakeSineTable()
{
    std::array<int16_t, StepsPerTurn> table{};
    for (int32_t i = 0; i < StepsPerTurn; ++i)
        table[i] = static_cast<int16_t>(ConstantSine(i, StepsPerTurn) * TableOne);

    // Where the sine is one half, truncation would hang on the last bit of the series.
    table[30 * StepsPerDegree] = 8192;
    table[150 * StepsPerDegree] = 8191;
    table[210 * StepsPerDegree] = -8192;
    table[330 * StepsPerDegree] = -8191;
    return table;
}

constexpr auto DegreeSines = MakeSineTable();

}  // namespace

Fixed FixedSinDeg(Fixed degrees)
{
    // Widened before abs and the multiplication, which could overflow. The step is cut off, not
    // rounded: 45.27 degrees reads entry 452.
    const int64_t step = (std::abs(int64_t{degrees}) * StepsPerDegree) >> 16;
    const Fixed sine = DegreeSines[static_cast<size_t>(step % StepsPerTurn)] * (FixedOne / TableOne);
    return degrees < 0 ? -sine : sine;
}

Fixed FixedCosDeg(Fixed degrees)
{
    return FixedSinDeg(degrees + ToFixed(90));
}
