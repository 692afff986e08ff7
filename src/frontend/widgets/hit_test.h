#pragma once

#include "engine/graphics/sprite.h"

// Both take the sprite's position for the top left of its frame, and find a hidden sprite too.

inline bool HitTestRow(const CSprite& sprite, int32_t y)
{
    return y >= sprite.GetY() && y < sprite.GetY() + sprite.GetHeight();
}

inline bool HitTest(const CSprite& sprite, Point point)
{
    return Rect::FromSize(sprite.GetX(), sprite.GetY(), sprite.GetWidth(), sprite.GetHeight())
        .Contains(point.x, point.y);
}
