#pragma once

#include <cstdint>

// RGB565: five bits of red at the top, six of green, five of blue.
using Pixel = uint16_t;

// The size of the picture that the game draws.
constexpr int32_t ScreenWidth = 480;
constexpr int32_t ScreenHeight = 640;

constexpr Pixel White = 0xFFFF;
constexpr Pixel ColorKey = 0xF81F;        // stands for a transparent pixel
constexpr Pixel WithoutLowBits = 0xF7DE;  // of each channel
constexpr int32_t OpaqueWeight = 32;

constexpr int32_t MaxRed = 31;
constexpr int32_t MaxGreen = 63;
constexpr int32_t MaxBlue = 31;

constexpr int32_t RedOf(Pixel pixel)
{
    return pixel >> 11;
}

constexpr int32_t GreenOf(Pixel pixel)
{
    return pixel >> 5 & MaxGreen;
}

constexpr int32_t BlueOf(Pixel pixel)
{
    return pixel & MaxBlue;
}

// From channels that are already within their five or six bits.
constexpr Pixel PackPixel(int32_t red, int32_t green, int32_t blue)
{
    return static_cast<Pixel>(red << 11 | green << 5 | blue);
}

// From a level of 0 to 31.
constexpr Pixel GreyPixel(int32_t level)
{
    return PackPixel(level, 2 * level, level);
}

// From channels of 0 to 255.
constexpr Pixel RgbToPixel(int32_t red, int32_t green, int32_t blue)
{
    return PackPixel(red >> 3, green >> 2, blue >> 3);
}

constexpr Pixel Halved(Pixel pixel)
{
    return (pixel & WithoutLowBits) >> 1;
}

// `weight` is the share of `source`, from 0 to OpaqueWeight.
constexpr Pixel Blend(Pixel source, Pixel under, int32_t weight)
{
    const auto mix = [weight](int32_t s, int32_t d) { return (s * weight + d * (OpaqueWeight - weight)) >> 5; };
    return PackPixel(mix(RedOf(source), RedOf(under)), mix(GreenOf(source), GreenOf(under)),
                     mix(BlueOf(source), BlueOf(under)));
}
