#pragma once

#include "engine/base/fixed.h"
#include "engine/graphics/blit_flags.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite_animation.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// What a .spr file describes: an image that is a vertical strip of equally tall frames, the state in which its
// sprites start, and their animations. Sprites share it.
struct CSpriteDef : Pooled {
    explicit CSpriteDef(ImageRef image) : image(std::move(image)) {}

    int32_t GetFrameHeight() const { return Stripes != 0 ? Stripes : image->height; }
    int32_t GetFrameCount() const { return Stripes != 0 ? image->height / Stripes : 1; }

    ImageRef image;  // never null
    std::vector<SpriteAnim> animations;
    int32_t Stripes = 0;  // the height of a frame, at most the image's; 0 when the whole image is the only frame
    uint8_t DefAlpha = OpaqueWeight;
    BlitFlags DefFlags = 0;
    Fixed DefRotate = 0;  // degrees
    int32_t DefZoom = NormalZoom;
    int32_t DefPhase = 0;  // the first frame; -1 for a random one
};

using SpriteDefRef = std::shared_ptr<const CSpriteDef>;
