/*
 * Computes the zoomed size, the turned reach and the grab point of a sprite's frame. Sides are
 * multiplied by the zoom in 64 bits and shifted down to pixels once, at the end; a negative zoom
 * counts as 0.
 */
#include "engine/graphics/sprite_geometry.h"

#include "engine/graphics/sine_degrees.h"
#include "engine/graphics/sprite.h"

#include <algorithm>
#include <cstdlib>

namespace {

int64_t ZoomOf(const CSprite& sprite)
{
    return std::max(sprite.GetZoom(), 0);
}

int64_t GrabAlong(BlitFlags grab, BlitFlags farEdge, BlitFlags center, int64_t length)
{
    if (grab == farEdge)
        return length;
    return grab == center ? length / 2 : 0;
}

}  // namespace

Extent ZoomedSize(const CSprite& sprite)
{
    // Adding half of NormalZoom rounds to the nearest pixel: a side of 5 at half size is 2.5 and
    // becomes 3.
    const auto zoomed = [zoom = ZoomOf(sprite)](int32_t side) { return (side * zoom + NormalZoom / 2) >> ZoomShift; };
    return {zoomed(sprite.GetWidth()), zoomed(sprite.GetHeight())};
}

Extent TurnedReach(const CSprite& sprite)
{
    const int64_t width = sprite.GetWidth() * ZoomOf(sprite);
    const int64_t height = sprite.GetHeight() * ZoomOf(sprite);
    const int32_t cosine = std::abs(FixedCosDeg(sprite.GetAngle()));
    const int32_t sine = std::abs(FixedSinDeg(sprite.GetAngle()));
    const auto halfInPixels = [](int64_t length) { return length / 2 >> (FixedShift + ZoomShift); };
    // These are half the sides of the upright box around the turned frame: 40 by 10 at normal zoom
    // reaches 20 and 5, but 5 and 20 when turned by 90 degrees.
    return {halfInPixels(width * cosine + height * sine), halfInPixels(width * sine + height * cosine)};
}

Extent GrabPoint(BlitFlags flags, Extent size)
{
    return {GrabAlong(flags & HorizontalGrabMask, GRAB_RIGHT, GRAB_HCENTER, size.x),
            GrabAlong(flags & VerticalGrabMask, GRAB_BOTTOM, GRAB_VCENTER, size.y)};
}
