#pragma once

#include "engine/base/rect.h"
#include "engine/graphics/pixel.h"

#include <cstddef>

// Pixels in any layout. The pitches are signed bytes, so a rotated or mirrored frame buffer is addressed like a plain
// one.
struct PixelArea {
    Pixel* pixels = nullptr;  // the address of pixel (0, 0)
    int32_t xPitch = sizeof(Pixel);
    int32_t yPitch = 0;

    // The pitches in pixels.
    ptrdiff_t XStep() const { return xPitch / int32_t{sizeof(Pixel)}; }
    ptrdiff_t YStep() const { return yPitch / int32_t{sizeof(Pixel)}; }

    Pixel* At(int32_t x, int32_t y) const { return pixels + (x * XStep() + y * YStep()); }
};

// Where a draw goes. It touches nothing outside `clip`.
struct DrawTarget : PixelArea {
    Rect clip;

    // The whole of a picture that is stored row after row without padding.
    static DrawTarget Over(Pixel* pixels, int32_t width, int32_t height)
    {
        constexpr int32_t PixelSize = sizeof(Pixel);
        return {{pixels, PixelSize, width * PixelSize}, {0, 0, width, height}};
    }
};
