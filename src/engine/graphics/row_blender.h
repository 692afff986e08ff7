#pragma once

#include "engine/graphics/blit_flags.h"
#include "engine/graphics/pixel.h"

#include <cstdint>

// Pixels of a sprite, lined up with the stretch of the target that they are to cover.
struct SourceRow {
    const Pixel* pixels = nullptr;
    const uint8_t* weights = nullptr;  // read only with ALPHA_PIXEL
};

// Combines rows of a sprite with the target. The flags choose one specialised loop once, when it is made.
// Where they name several operations, BLT_LIGHTEN goes before BLT_DARKEN, and that before ALPHA_SEMI.
class RowBlender {
public:
    using Loop = void(Pixel* target, SourceRow source, int32_t count, uint8_t alpha);

    RowBlender(BlitFlags flags, uint8_t alpha);

    void Draw(Pixel* target, SourceRow source, int32_t count) const { loop(target, source, count, alpha); }

private:
    Loop* loop;
    uint8_t alpha;
};
