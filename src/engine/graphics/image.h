#pragma once

#include "engine/base/buffer.h"
#include "engine/graphics/pixel.h"

#include <cstdint>
#include <memory>

// A picture in memory: rows of pixels without padding, top row first, and optionally one weight for each pixel.
struct CImage : Pooled {
    // Keeps every pixel index, and every 16.16 coordinate within a picture, inside 32 bits.
    static constexpr int32_t MaxSide = 16384;

    CImage(int32_t width, int32_t height, Pixel fill = 0);

    bool HasAlpha() const { return !alpha.empty(); }
    void AddAlphaPlane();  // wholly transparent

    size_t IndexOf(int32_t x, int32_t y) const { return static_cast<size_t>(y) * width + x; }
    Pixel& At(int32_t x, int32_t y) { return pixels[IndexOf(x, y)]; }
    Pixel At(int32_t x, int32_t y) const { return pixels[IndexOf(x, y)]; }

    const int32_t width;
    const int32_t height;
    Buffer<Pixel> pixels;
    Buffer<uint8_t> alpha;  // 0 (transparent) to 32 (opaque); empty without an alpha plane
};

// A share in an image. The image goes with the last of them, whether or not it came from the cache.
using ImageRef = std::shared_ptr<CImage>;
