#pragma once

#include "engine/base/fixed.h"
#include "engine/base/rect.h"
#include "engine/graphics/pixel.h"

#include <array>
#include <cstdint>

// What all drawing in space shares, the game's own markers and dust included. Rows are ScreenWidth apart.

inline constexpr uint16_t FarthestDepth = 0xFFFF;

// The part of the frame that may be drawn on; a camera sets it.
extern Rect ClipRect;

// The frame being drawn; a scene or a background sets it.
extern Pixel* FrameTarget;

// For each pixel the ToDepth of the nearest thing drawn there.
extern std::array<uint16_t, ScreenWidth * ScreenHeight> ZBuffer;

// The counters of the two animations that run on from scene to scene.
extern std::array<int32_t, 3> PlasmaPhases;
extern uint32_t RadarFrameCounter;

// Puts the renderer in its starting state, without models or textures.
void InitRenderer();

// From a depth of 1024 on, and behind the camera, the result is beyond FarthestDepth and nothing is drawn.
constexpr uint32_t ToDepth(Fixed z)
{
    return static_cast<uint32_t>(z) >> 10;
}

// Draws a pixel if it lies in ClipRect.
inline void PlotPixel(int32_t x, int32_t y, Pixel color)
{
    if (ClipRect.Contains(x, y))
        FrameTarget[y * ScreenWidth + x] = color;
}

// Draws a pixel and takes over its depth, if it lies in ClipRect and is strictly nearer than what is there.
inline void PlotDepthTested(int32_t x, int32_t y, uint32_t depth, Pixel color)
{
    if (ClipRect.Contains(x, y) && depth < ZBuffer[y * ScreenWidth + x]) {
        ZBuffer[y * ScreenWidth + x] = static_cast<uint16_t>(depth);
        FrameTarget[y * ScreenWidth + x] = color;
    }
}
