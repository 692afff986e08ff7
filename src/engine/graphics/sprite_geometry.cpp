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
    const auto zoomed = [zoom = ZoomOf(sprite)](int32_t side) { return (side * zoom + NormalZoom / 2) >> ZoomShift; };
    return {zoomed(sprite.GetWidth()), zoomed(sprite.GetHeight())};
}

Extent TurnedReach(const CSprite& sprite)
{
    const int64_t halfWidth = sprite.GetWidth() / 2 * ZoomOf(sprite);
    const int64_t halfHeight = sprite.GetHeight() / 2 * ZoomOf(sprite);
    const int32_t cosine = std::abs(FixedCosDeg(sprite.GetAngle()));
    const int32_t sine = std::abs(FixedSinDeg(sprite.GetAngle()));
    constexpr int32_t Shift = FixedShift + ZoomShift;
    return {(halfWidth * cosine + halfHeight * sine) >> Shift, (halfWidth * sine + halfHeight * cosine) >> Shift};
}

Extent GrabPoint(BlitFlags flags, Extent size)
{
    return {GrabAlong(flags & HorizontalGrabMask, GRAB_RIGHT, GRAB_HCENTER, size.x),
            GrabAlong(flags & VerticalGrabMask, GRAB_BOTTOM, GRAB_VCENTER, size.y)};
}
