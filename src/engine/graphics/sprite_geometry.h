#pragma once

#include "engine/graphics/blit_flags.h"

#include <cstdint>

class CSprite;

// What the blitters and a sprite's bounds must agree on. Lengths have 64 bits, so that no zoom overflows them.

struct Extent {
    int64_t x = 0;
    int64_t y = 0;
};

// The size at which the frame is drawn at the sprite's zoom.
Extent ZoomedSize(const CSprite& sprite);

// How far the zoomed and turned frame reaches from its centre, to either side.
Extent TurnedReach(const CSprite& sprite);

// Where the grab point lies within a picture of the given size.
Extent GrabPoint(BlitFlags flags, Extent size);
