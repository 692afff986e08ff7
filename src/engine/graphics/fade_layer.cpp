/*
 * Blends one colour over the pixels that the target already holds, within its clip. A new colour
 * or level invalidates the whole group, because the tint covers what other layers have drawn. Draw
 * reads and rewrites the same pixels, so a second pass over an area that was not redrawn first
 * would tint it again.
 */
#include "engine/graphics/fade_layer.h"

#include "engine/graphics/draw_target.h"
#include "engine/graphics/layer_group.h"

#include <algorithm>

CFadeLayer::CFadeLayer() : CLayer(LAYER_INVALIDATE_ON_ORIGIN | LAYER_SIZED_BY_GROUP | LAYER_ORIGIN_FOLLOWS_SCROLL) {}

void CFadeLayer::SetColor(Pixel newColour)
{
    colour = newColour;
    InvalidateGroup();
}

void CFadeLayer::SetLevel(int32_t newLevel)
{
    level = std::clamp(newLevel, 0, MaxLevel);
    InvalidateGroup();
}

void CFadeLayer::InvalidateGroup()
{
    // A layer without a group has nothing to invalidate.
    if (CLayerGroup* owner = GetGroup())
        owner->InvalidateAll();
}

void CFadeLayer::Draw(const DrawTarget& target)
{
    if (level == 0)
        return;

    // Copies, since the compiler must assume that a store to a pixel may change a member.
    const Pixel tint = colour;
    const int32_t weight = level;
    const int32_t count = target.clip.Width();
    const ptrdiff_t step = target.XStep();
    for (int32_t row = target.clip.top; row < target.clip.bottom; ++row) {
        Pixel* pixels = target.At(target.clip.left, row);
        for (ptrdiff_t i = 0; i < count; ++i)
            pixels[i * step] = Blend(tint, pixels[i * step], weight);
    }
}
