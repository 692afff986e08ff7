#pragma once

#include <array>
#include <cstdint>

// Angles in space count 4096 steps to the turn; only their low 12 bits matter.
inline constexpr int32_t FullTurn = 4096;
inline constexpr int32_t QuarterTurn = FullTurn / 4;

// 1.0 in the 2.30 format of sines and matrix elements.
inline constexpr int32_t MatrixOne = 1 << 30;

// The shift between 2.30 and 16.16.
inline constexpr int32_t MatrixToFixedShift = 14;

extern const std::array<int32_t, FullTurn> SineTable;  // 2.30

inline int32_t Sine(int32_t angle)
{
    return SineTable[angle & (FullTurn - 1)];
}

inline int32_t Cosine(int32_t angle)
{
    return Sine(angle + QuarterTurn);
}
