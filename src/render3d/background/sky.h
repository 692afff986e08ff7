#pragma once

#include "engine/graphics/pixel.h"
#include "render3d/maths/mat3.h"

#include <cstdint>

// A gradient from one pole of the world to the other, with a flash that fades frame by frame.
class Sky {
public:
    void SetColors(Pixel towardsPlusY, Pixel towardsMinusY);
    void SetFlashLevel(int32_t level) { flashLevel = level; }

    // Fills ClipRect, all white if asked to, and lets the flash fade by a step.
    void Draw(const Mat3& viewMatrix, bool white);

private:
    Pixel ColorTowards(Vec3 viewDirection, const Mat3& viewToWorld) const;

    Pixel plusY = 0;
    Pixel minusY = 0;
    int32_t flashLevel = 0;  // 0 to 127
};
