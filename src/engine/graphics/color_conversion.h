#pragma once

#include "engine/graphics/pixel.h"

#include <cstdint>

// The pixel format and the colour effects with which an image is loaded.
using ImageFlags = uint32_t;

// These two leave the pixels alone; they only make an entry of their own in the cache.
constexpr ImageFlags FLIPHORZ = 0x10;
constexpr ImageFlags FLIPVERT = 0x20;

constexpr ImageFlags IMAGE_RGB444 = 0x200;
constexpr ImageFlags IMAGE_RGB555 = 0x400;
constexpr ImageFlags IMAGE_RGB565 = 0x800;
constexpr ImageFlags ImageFormatMask = 0xF00;

constexpr ImageFlags GRAYSCALE = 0x10000;
constexpr ImageFlags IMAGE_INVERT = 0x20000;
constexpr ImageFlags IMAGE_NO_RED = 0x40000;
constexpr ImageFlags IMAGE_NO_GREEN = 0x80000;
constexpr ImageFlags IMAGE_NO_BLUE = 0x100000;
constexpr ImageFlags COLORCORRECT = 0x200000;

// What COLORCORRECT applies. The game runs with the neutral settings.
struct ColorCorrection {
    static constexpr int32_t Neutral = 128;

    int32_t brightness = Neutral;
    int32_t contrast = Neutral;
};

// Applies the effects that the flags ask for and packs the colour in their format; 0 if they name no format.
Pixel ConvertColor(ImageFlags flags, uint8_t red, uint8_t green, uint8_t blue, ColorCorrection correction = {});
