#pragma once

#include "engine/base/rect.h"

#include <cstdint>

class CLayer;
class CSprite;
struct DrawTarget;

// Where sprites land in a target, and the part of it that they may touch.
struct BlitClip {
    int32_t offsetX = 0;  // subtracted from a sprite's position
    int32_t offsetY = 0;
    Rect area;
};

// The clip of a layer's content: scrolled by its origin, and within both its rectangle and the target's clip.
BlitClip LayerBlitClip(const CLayer& layer, const DrawTarget& target);

// Draws a sprite's current frame, visible or not, with the blitter that its zoom mode names.
void BlitSprite(const DrawTarget& target, CSprite& sprite, const BlitClip& clip);

// The four blitters. They need a target whose rows are contiguous pixels, and heed only the clip that they are given.
// A sprite whose image has no alpha plane loses ALPHA_PIXEL.
void BlitPlain(const DrawTarget& target, CSprite& sprite, const BlitClip& clip);
void BlitZoomed(const DrawTarget& target, CSprite& sprite, const BlitClip& clip);      // the nearest sample
void BlitZoomedHQ(const DrawTarget& target, CSprite& sprite, const BlitClip& clip);    // the average of four
void BlitRotoZoomed(const DrawTarget& target, CSprite& sprite, const BlitClip& clip);  // always about the centre
