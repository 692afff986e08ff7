#pragma once

#include "engine/base/fixed.h"
#include "engine/graphics/pixel.h"

#include <cstdint>

// Triangles in screen space, drawn into FrameTarget within ClipRect and tested against ZBuffer. The corners may come in
// any order. The bottom row is left out, so that neighbours don't overlap.

struct RasterVertex {
    int32_t x = 0;
    int32_t y = 0;
    int32_t u = 0;  // in texels; they wrap around the texture
    int32_t v = 0;  // for a glow, the place across the beam from 0 to 255
    Fixed z = 0;
    uint32_t light = 0;  // see LightWord
};

// Levels of 0 to 255. A lit texture goes by the green one alone.
constexpr uint32_t LightWord(uint32_t red, uint32_t green, uint32_t blue)
{
    return red << 24 | green << 16 | blue << 8;
}

void DrawTriangleFlat(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, Pixel color);
void DrawTriangleGouraud(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, Pixel color);

// The texture is an index into TextureTable. Without a texture there, nothing is drawn.
void DrawTriangleTextured(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, uint16_t texture);
void DrawTriangleLitTextured(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, uint16_t texture);

// Adds 7 times the colour step at the edge of a beam, and 15 times in its middle.
void DrawTriangleGlow(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, Pixel colorStep);
