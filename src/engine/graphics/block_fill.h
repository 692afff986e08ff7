#pragma once

#include "engine/graphics/pixel.h"

#include <algorithm>
#include <cstdint>

constexpr int32_t FillBlockPixels = 384;

// Fills whole blocks only, so that the compiler can use its widest stores without a tail.
inline void ArmFill16(Pixel* destination, Pixel color, int32_t blocks)
{
    for (int32_t block = 0; block < blocks; ++block)
        destination = std::fill_n(destination, FillBlockPixels, color);
}
