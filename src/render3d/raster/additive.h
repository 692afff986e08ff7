#pragma once

#include "engine/graphics/pixel.h"

#include <cstdint>

// Adds two pixels in one go, each channel stopping at its maximum. The lowest bits of red and green are given up to
// make room for the carries; only white is spared that, so that it stays pure.
constexpr Pixel AddLight(Pixel light, Pixel under)
{
    if (light == 0)
        return under;
    if (light == White || under == White)
        return White;

    constexpr uint32_t RoomForCarries = 0xF7DF;
    uint32_t sum = (light & RoomForCarries) + (under & RoomForCarries);
    if (sum & 1 << 5)
        sum |= PackPixel(0, 0, MaxBlue);
    if (sum & 1 << 11)
        sum |= PackPixel(0, MaxGreen, 0);
    if (sum & 1 << 16)
        sum |= PackPixel(MaxRed, 0, 0);
    return static_cast<Pixel>(sum);
}
