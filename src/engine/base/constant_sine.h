#pragma once

#include <cstdint>
#include <numbers>

// The sine of step / stepsPerTurn of a full turn, for tables that are built at compile time. Unlike the C library's,
// it has the same bits on every machine, is exactly symmetric and is exactly 0 or 1 on the axes.
// The step is not negative, and stepsPerTurn is a multiple of 4.
constexpr double ConstantSine(int32_t step, int32_t stepsPerTurn)
{
    const int32_t halfTurn = stepsPerTurn / 2;
    const double sign = step % stepsPerTurn < halfTurn ? 1.0 : -1.0;
    step %= halfTurn;
    if (step * 2 == halfTurn)
        return sign;

    const double x = std::numbers::pi * (step * 2 < halfTurn ? step : halfTurn - step) / halfTurn;
    double series = 1.0;
    for (int32_t n = 21; n > 1; n -= 2)
        series = 1.0 - series * x * x / (n * (n - 1));
    return sign * x * series;
}
